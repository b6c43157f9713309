#!/usr/bin/env bash
# Validates AppStream metadata with the release's own appstreamcli and prints every remark above a pedantic hint
# that is not explained below; exits 1 when there is one (or the validator failed without saying why), else 0.
# Usage: metainfo_remarks.sh METAINFO_FILE
#  - url-homepage-missing: the project has no home page of its own (Help opens the guide installed with the
#    program), and AppStream 1.0 (Debian 13) warns about every application without one.
#  - unknown-tag developer: AppStream 0.16 (Debian 12) predates the <developer> element that 1.0 asks for; it
#    passes the element over.
set -uo pipefail

said=$(appstreamcli validate --no-net "$1" 2>&1)
status=$?
explained='^[EWI]: [^ ]+: (url-homepage-missing|unknown-tag developer)$'
remarks=$(grep -E '^[EWI]: ' <<<"$said" | grep -vE "$explained")
if [[ -n $remarks ]] || { ((status)) && ! grep -qE "$explained" <<<"$said"; }; then
    echo "appstreamcli validate (exit $status) said: $said"
    exit 1
fi
exit 0
