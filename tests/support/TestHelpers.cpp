#include "TestHelpers.h"

#include "main_window/Main.h"

#include <QComboBox>
#include <QFile>

QByteArray testsupport::readFile(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList testsupport::categoryNames(const Main& main) {
    QStringList names;
    for (int i = 0; i < main.pmCategory->count(); ++i)
        names << main.pmCategory->itemText(i);
    return names;
}
