#include "CategoryDialog.h"

#include "menus/EditBar.h"
#include "platform/MessageBox.h"
#include "store/OneLine.h"
#include "store/ReminderStore.h"
#include "widgets/DesignUnits.h"
#include "widgets/DialogLikeWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CategoryDialog::CategoryDialog(const QString& title, const QString& databaseFile, QWidget* parent)
    : QMainWindow(parent), m_databaseFile(databaseFile) {
    setWindowTitle(title);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    if (const EditBar* bar = EditBar::instance())
        setMenuBar(bar->createFor(this));

    auto* content = new QWidget(this);
    setCentralWidget(content);
    setMaximumSize(32000, 32000);

    tfName = new QLineEdit(content);
    tfName->setObjectName(QStringLiteral("tfName"));
    tfName->setAccessibleName(QStringLiteral("Category name"));
    pbSave = new QPushButton(QStringLiteral("Save"), content);
    pbSave->setObjectName(QStringLiteral("pbSave"));
    pbSave->setDefault(true);
    setTabOrder(tfName, pbSave);

    // The name field across the window with Save centred below it; extra height stays below them.
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(design::margins(content, {20, 14, 20, 14}));
    layout->setSpacing(design::pixels(content, 12));
    layout->addWidget(tfName);
    layout->addWidget(pbSave, 0, Qt::AlignHCenter);
    layout->addStretch(1);

    // Escape leaves as the close box does: nothing written, the typed name gone with the window.
    dialoglike::closeOnEscape(this);

    connect(tfName, &QLineEdit::textChanged, this, &CategoryDialog::tfName_TextChange);
    // Return presses the default button while it is enabled.
    connect(tfName, &QLineEdit::returnPressed, this, [this] {
        if (pbSave->isEnabled())
            pbSave->click();
    });
    connect(pbSave, &QPushButton::clicked, this, &CategoryDialog::pbSave_Action);
    const QSize size = kDesignSize.expandedTo(content->minimumSizeHint());
    resize(size.width(), size.height() + (menuWidget() ? menuWidget()->sizeHint().height() : 0));
}

CategoryDialog::~CategoryDialog() = default;

void CategoryDialog::Event_Open() {
    m_store = std::make_unique<ReminderStore>(m_databaseFile);
    if (!m_store->isOpen())
        MessageBox::information(this, QStringLiteral("Can't open database file."));
    pbSave->setEnabled(false);
    tfName->setFocus();
}

void CategoryDialog::tfName_TextChange() {
    pbSave->setEnabled(true);
}

QString CategoryDialog::typedName() const {
    return store::oneLine(tfName->text());
}

void CategoryDialog::reportSaveFailure(const Error& error) {
    MessageBox::information(this, QStringLiteral("Couldn't save category. Error: ") + error.reason);
}

void CategoryDialog::handOver(qint64 categoryId, bool stopCycle) {
    emit saved(categoryId, stopCycle);
    close();
}
