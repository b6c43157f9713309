#include "CategoryDialog.h"

#include "menus/EditBar.h"
#include "platform/MessageBox.h"
#include "store/OneLine.h"
#include "store/ReminderStore.h"
#include "widgets/DesignUnits.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

CategoryDialog::CategoryDialog(const QString& title, const QString& databaseFile, const EditBar& bar, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint),
      m_databaseFile(databaseFile) {
    setWindowTitle(title);
    setSizeGripEnabled(false);

    // The Edit menu above the content, as a window's own bar.
    auto* content = new QWidget(this);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setMenuBar(bar.createFor(this));
    frame->addWidget(content);

    tfName = new QLineEdit(content);
    tfName->setObjectName(QStringLiteral("tfName"));
    //: Read by screen readers.
    tfName->setAccessibleName(tr("Category name"));
    //: Stores the typed category name.
    pbSave = new QPushButton(tr("Save"), content);
    pbSave->setObjectName(QStringLiteral("pbSave"));
    pbSave->setDefault(true);
    setTabOrder(tfName, pbSave);

    // The name field across the window with Save centred below it; extra height stays below them.
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(design::margins(content, {20, 14, 20, 14}));
    layout->setSpacing(design::pixels(content, 12));
    layout->addWidget(tfName);
    layout->addWidget(pbSave, 0, Qt::AlignHCenter);
    design::fitCaptions(pbSave, {pbSave->text()});
    layout->addStretch(1);

    // As a dialog: Escape leaves as the close box does (nothing written, the typed name gone with the window), and
    // Return presses Save while it is enabled.
    connect(tfName, &QLineEdit::textChanged, this, &CategoryDialog::tfName_TextChange);
    connect(pbSave, &QPushButton::clicked, this, &CategoryDialog::pbSave_Action);
    const QSize size = kDesignSize.expandedTo(content->minimumSizeHint());
    resize(size.width(), size.height() + frame->menuBar()->sizeHint().height());
}

CategoryDialog::~CategoryDialog() = default;

void CategoryDialog::Event_Open() {
    m_store = std::make_unique<ReminderStore>(m_databaseFile);
    if (!m_store->isOpen())
        MessageBox::information(this, tr("Can't open database file."));
    pbSave->setEnabled(false);
    tfName->setFocus();
}

void CategoryDialog::tfName_TextChange() {
    pbSave->setEnabled(true);
}

void CategoryDialog::showName(const QString& name) {
    // A change of the field like any other: a loaded name can be saved at once.
    tfName->setText(name);
}

QString CategoryDialog::typedName() const {
    return store::oneLine(tfName->text());
}

void CategoryDialog::reportSaveFailure(const Error& error) {
    //: %1 is the reason, in the database's own words or the program's (a small first letter).
    MessageBox::information(this, tr("Couldn't save category. Error: %1").arg(error.reason));
}

void CategoryDialog::handOver(qint64 categoryId, bool stopCycle) {
    emit saved(categoryId, stopCycle);
    close();
}
