#include "CategoryDialog.h"

#include "menus/EditBar.h"
#include "platform/MessageBox.h"
#include "store/OneLine.h"
#include "store/ReminderStore.h"
#include "widgets/AnchorLayout.h"

#include <QLineEdit>
#include <QPushButton>

CategoryDialog::CategoryDialog(const QString& title, const QString& databaseFile, QWidget* parent)
    : QMainWindow(parent), m_databaseFile(databaseFile) {
    setWindowTitle(title);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    if (const EditBar* bar = EditBar::instance())
        setMenuBar(bar->createFor(this));

    auto* content = new QWidget(this);
    auto* layout = new AnchorLayout(kDesignSize, content);
    setCentralWidget(content);
    // The window may grow; the controls keep their place.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    content->setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    using Edge = AnchorLayout::Edge;
    tfName = new QLineEdit(content);
    tfName->setObjectName(QStringLiteral("tfName"));
    tfName->setAccessibleName(QStringLiteral("Category name"));
    layout->addWidget(tfName, {20, 14, 443, 22}, Edge::Left | Edge::Top);
    pbSave = new QPushButton(QStringLiteral("Save"), content);
    pbSave->setObjectName(QStringLiteral("pbSave"));
    pbSave->setDefault(true);
    layout->addWidget(pbSave, {201, 48, 80, 22}, Edge::Left | Edge::Top);
    setTabOrder(tfName, pbSave);

    connect(tfName, &QLineEdit::textChanged, this, &CategoryDialog::tfName_TextChange);
    // Return presses the default button while it is enabled.
    connect(tfName, &QLineEdit::returnPressed, this, [this] {
        if (pbSave->isEnabled())
            pbSave->click();
    });
    connect(pbSave, &QPushButton::clicked, this, &CategoryDialog::pbSave_Action);
    resize(kDesignSize.width(), kDesignSize.height() + (menuWidget() ? menuWidget()->sizeHint().height() : 0));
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

void CategoryDialog::reportSaveFailure() {
    const QString reason = m_store->isOpen() ? m_store->errorText() : QStringLiteral("the database file is not open");
    MessageBox::information(this, QStringLiteral("Couldn't save category. Error: ") + reason);
}

void CategoryDialog::handOver(qint64 categoryId, bool stopCycle) {
    emit saved(categoryId, stopCycle);
    close();
}
