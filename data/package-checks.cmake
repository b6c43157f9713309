# Read by cpack before it makes a package. Without dpkg-shlibdeps CPack still makes a Debian package, only without
# the dependencies on the libraries the program links, which would then install on a system that cannot run it.
if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(KESTRELVANE_SHLIBDEPS dpkg-shlibdeps)
  if(NOT KESTRELVANE_SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps (Debian package dpkg-dev) is needed to find the libraries the package "
                        "depends on: apt-get install dpkg-dev")
  endif()
endif()
