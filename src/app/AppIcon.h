#pragma once

#include <QIcon>

// The program's icon, drawn rather than shipped: a kestrel-blue disc with a white "K".
QIcon appIcon();
