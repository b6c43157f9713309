<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>About Kestrelvane</source>
        <translation>关于 Kestrelvane</translation>
    </message>
    <message>
        <source>by</source>
        <comment>made by</comment>
        <extracomment>A line of its own between the program&apos;s name and &quot;The Kestrelvane team&quot;: who made the program. Use what your language puts before a credit.</extracomment>
        <translation>作者</translation>
    </message>
    <message>
        <source>The Kestrelvane team</source>
        <extracomment>The authors of the program.</extracomment>
        <translation>Kestrelvane 团队</translation>
    </message>
    <message>
        <source>Your trading rules, spoken while you trade.</source>
        <extracomment>The program&apos;s one-line description.</extracomment>
        <translation>在您交易时，为您朗读交易规则。</translation>
    </message>
    <message>
        <source>Home page</source>
        <extracomment>Read by screen readers: what the address is.</extracomment>
        <translation>主页</translation>
    </message>
    <message>
        <source>Version</source>
        <extracomment>Shown until the version number is known.</extracomment>
        <translation>版本</translation>
    </message>
    <message>
        <source>Kestrelvane keeps everything in one file beside the program.</source>
        <extracomment>Shown until the database file&apos;s path is known.</extracomment>
        <translation>Kestrelvane 将所有内容保存在程序旁边的一个文件中。</translation>
    </message>
    <message>
        <source>Everything is kept in %1</source>
        <extracomment>%1 is the database file&apos;s path, shortened in the middle to fit.</extracomment>
        <translation>所有内容都保存在 %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>版本：%1</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>This progam does not have any preferences.</source>
        <extracomment>The English misspelling (progam) is kept on purpose; translate the meaning.</extracomment>
        <translation>此程序没有任何首选项。</translation>
    </message>
</context>
<context>
    <name>CategoryDialog</name>
    <message>
        <source>Category name</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>类别名称</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Stores the typed category name.</extracomment>
        <translation>保存</translation>
    </message>
    <message>
        <source>Can&apos;t open database file.</source>
        <translation>无法打开数据库文件。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save category. Error: %1</source>
        <extracomment>%1 is the reason, in the database&apos;s own words or the program&apos;s (a small first letter).</extracomment>
        <translation>无法保存类别。错误：%1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: kestrelvane [--help | --version]</source>
        <extracomment>Keep the command and its switches as they are.</extracomment>
        <translation>用法：kestrelvane [--help | --version]</translation>
    </message>
    <message>
        <source>Keeps your trading rules in categories and speaks the switched-on ones aloud at an interval.
Without a switch it opens its window. Started again while a copy runs on the same database,
it brings that copy&apos;s window forward instead of starting a second one.

  --help     print this help and exit
  --version  print the program&apos;s name and version and exit</source>
        <extracomment>Printed in a terminal: keep lines under 100 characters, the switches as they are and their descriptions in one column.</extracomment>
        <translation>按类别保存您的交易规则，并按一定间隔朗读已启用的规则。
不带选项时打开其窗口。在同一数据库上已有副本运行时再次启动，
它会将该副本的窗口提到前面，而不是启动第二个副本。

  --help     显示此帮助并退出
  --version  显示程序名称和版本并退出</translation>
    </message>
    <message>
        <source>kestrelvane: unknown argument &apos;%1&apos;</source>
        <extracomment>%1 is the argument as typed; keep the command&apos;s name before the colon.</extracomment>
        <translation>kestrelvane：未知参数“%1”</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>%1 (another program is using the database file; try again once it is done)</source>
        <extracomment>%1 is the database&apos;s own words about the lock; the bracket says what to do.</extracomment>
        <translation>%1（另一个程序正在使用数据库文件；请等它完成后重试）</translation>
    </message>
    <message>
        <source>The database file %1 was removed or replaced by another program. Restart Kestrelvane to use the file now at that place.</source>
        <extracomment>%1 is the database file&apos;s path.</extracomment>
        <translation>数据库文件 %1 已被其他程序删除或替换。请重新启动 Kestrelvane 以使用现在位于该位置的文件。</translation>
    </message>
    <message>
        <source>the database file is not open</source>
        <extracomment>Follows &quot;Error:&quot;; a small first letter, no full stop.</extracomment>
        <translation>数据库文件未打开</translation>
    </message>
</context>
<context>
    <name>DatabaseFile</name>
    <message>
        <source>cannot make a file in the folder</source>
        <extracomment>Why a new database file could not be made; a small first letter. Followed by &quot;: &quot; and the system&apos;s words.</extracomment>
        <translation>无法在该文件夹中创建文件</translation>
    </message>
    <message>
        <source>another file of that name was made meanwhile</source>
        <extracomment>Why a new database file could not be made; a small first letter, no full stop.</extracomment>
        <translation>在此期间已创建了同名的另一个文件</translation>
    </message>
    <message>
        <source>cannot rename the new file into place</source>
        <extracomment>Why a new database file could not be made; a small first letter. Followed by &quot;: &quot; and the system&apos;s words.</extracomment>
        <translation>无法将新文件重命名到目标位置</translation>
    </message>
    <message>
        <source>cannot write the new file to disk</source>
        <extracomment>Why a new database file could not be made; a small first letter. Followed by &quot;: &quot; and the system&apos;s words.</extracomment>
        <translation>无法将新文件写入磁盘</translation>
    </message>
    <message>
        <source>It is a symbolic link to a file that does not exist.</source>
        <extracomment>Why an existing database file is refused at start; follows &quot;Can&apos;t open database file.&quot;.</extracomment>
        <translation>它是指向不存在的文件的符号链接。</translation>
    </message>
    <message>
        <source>It is a symbolic link to a file that belongs to another user.</source>
        <extracomment>Why an existing database file is refused at start; follows &quot;Can&apos;t open database file.&quot;.</extracomment>
        <translation>它是指向属于其他用户的文件的符号链接。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <extracomment>Why an existing database file is refused at start; follows &quot;Can&apos;t open database file.&quot;.</extracomment>
        <translation>它不是普通文件。</translation>
    </message>
    <message>
        <source>The file is not an SQLite database, or it is damaged.</source>
        <extracomment>Why an existing database file is refused at start; follows &quot;Can&apos;t open database file.&quot;.</extracomment>
        <translation>该文件不是 SQLite 数据库，或者已损坏。</translation>
    </message>
    <message>
        <source>It is not a Kestrelvane database: it has no table %1.</source>
        <extracomment>%1 is a table&apos;s name.</extracomment>
        <translation>这不是 Kestrelvane 数据库：缺少表 %1。</translation>
    </message>
    <message>
        <source>It is not a Kestrelvane database: its table %1 has no column %2.</source>
        <extracomment>%1 is a table&apos;s name, %2 a column&apos;s.</extracomment>
        <translation>这不是 Kestrelvane 数据库：表 %1 缺少列 %2。</translation>
    </message>
</context>
<context>
    <name>EditCategory</name>
    <message>
        <source>Change Category</source>
        <extracomment>Title of the window that renames the selected category, as the File menu item that opens it.</extracomment>
        <translation>重命名类别</translation>
    </message>
    <message>
        <source>Whoops. Something went wrong.</source>
        <translation>哎呀，出错了。</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>the reminder no longer exists</source>
        <extracomment>Why a change was not stored: another program removed the reminder meanwhile. Follows &quot;Error:&quot;; a small first letter, no full stop.</extracomment>
        <translation>该提醒已不存在</translation>
    </message>
    <message>
        <source>the category no longer exists</source>
        <extracomment>Why a change was not stored: another program removed the category meanwhile. Follows &quot;Error:&quot;; a small first letter, no full stop.</extracomment>
        <translation>该类别已不存在</translation>
    </message>
</context>
<context>
    <name>Hint1</name>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Make sure your volume is turned up, and then click the &quot;Start&quot; button to see how the program works.

Type over the existing reminders with your own, or click the &quot;Add&quot; button to create another reminder.</source>
        <extracomment>Two paragraphs; quote the Start and Add buttons exactly as they are translated.</extracomment>
        <translation>请确保音量已调高，然后单击“开始”按钮，看看程序如何工作。

用您自己的提醒覆盖现有的提醒，或单击“添加”按钮再创建一条提醒。</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Category List</source>
        <translation>类别列表</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>reminder</comment>
        <extracomment>Button that adds a new reminder to the list; the Hint quotes it by name, so keep both the same.</extracomment>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add a new reminder</source>
        <translation>添加新提醒</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>reminder</comment>
        <extracomment>Button that deletes the selected reminder (not the Edit menu&apos;s Delete, which deletes selected text).</extracomment>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>删除提醒</translation>
    </message>
    <message>
        <source>seconds.</source>
        <extracomment>End of the sentence &quot;Remind every [30] seconds.&quot;; the number is typed into the field before it, so it cannot take plural forms: prefer a form that reads right with any number, an abbreviation if need be.</extracomment>
        <translation>秒提醒一次。</translation>
    </message>
    <message>
        <source>Remind every</source>
        <extracomment>Read together with the number field and the label &quot;seconds.&quot; after it: &quot;Remind every [30] seconds.&quot; Split the sentence where your language puts the number.</extracomment>
        <translation>每隔</translation>
    </message>
    <message>
        <source>Category</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>类别</translation>
    </message>
    <message>
        <source>Reminders</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Start or stop speaking the reminders</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>开始或停止朗读提醒</translation>
    </message>
    <message>
        <source>Delete the selected reminder</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>删除所选提醒</translation>
    </message>
    <message>
        <source>Remind every how many seconds</source>
        <extracomment>Read by screen readers: what the number in the field means (the interval between spoken reminders, in seconds).</extracomment>
        <translation>提醒间隔（秒）</translation>
    </message>
    <message>
        <source>Countdown to the next reminder</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>距下一条提醒的倒计时</translation>
    </message>
    <message>
        <source>Can&apos;t open Kestrelvane.sqlite database file.</source>
        <extracomment>Kestrelvane.sqlite is the file&apos;s name: never translated.</extracomment>
        <translation>无法打开数据库文件 Kestrelvane.sqlite。</translation>
    </message>
    <message>
        <source>The database file %1 is read-only. Your reminders are shown and spoken, but no change you make can be stored.</source>
        <extracomment>%1 is the database file&apos;s path.</extracomment>
        <translation>数据库文件 %1 为只读。您的提醒会照常显示和朗读，但您所做的任何更改都无法保存。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the window&apos;s position and category. Error: %1</source>
        <extracomment>The window&apos;s place on the screen (not a trading position) and the selected category. %1 is the reason in the database&apos;s own words.</extracomment>
        <translation>无法保存窗口位置和类别。错误：%1</translation>
    </message>
    <message>
        <source>Please select a category first.</source>
        <translation>请先选择一个类别。</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete %1?</source>
        <extracomment>%1 is the category&apos;s name.</extracomment>
        <translation>确定要删除 %1 吗？</translation>
    </message>
    <message numerus="yes">
        <source>There are %n reminders in this category. Are you sure that you want to delete them?</source>
        <extracomment>Asked only for more than one reminder: %n is at least 2.</extracomment>
        <translation>
            <numerusform>此类别中有 %Ln 条提醒。确定要全部删除吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Sorry, can&apos;t delete. There is a blank Category ID.</source>
        <extracomment>ID: the category&apos;s number in the database.</extracomment>
        <translation>抱歉，无法删除。类别 ID 为空。</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete the category. Error: %1</source>
        <extracomment>%1 is the reason in the database&apos;s own words.</extracomment>
        <translation>无法删除类别。错误：%1</translation>
    </message>
    <message>
        <source>No reminders. Please add some.</source>
        <translation>没有提醒。请添加一些。</translation>
    </message>
    <message>
        <source>All of your reminders are switched off. Please turn on at least one of them.</source>
        <translation>您的所有提醒都已停用。请至少启用其中一条。</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your reminders. Error: %1</source>
        <extracomment>%1 is the reason in the database&apos;s own words.</extracomment>
        <translation>无法读取您的提醒。错误：%1</translation>
    </message>
    <message>
        <source>Please enter a number &lt; 999.</source>
        <extracomment>About the interval field: the number of seconds must be below 999.</extracomment>
        <translation>请输入小于 999 的数字。</translation>
    </message>
    <message>
        <source>Please enter a number &gt; 0.</source>
        <extracomment>About the interval field: the number of seconds must be above 0.</extracomment>
        <translation>请输入大于 0 的数字。</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>speaking</comment>
        <extracomment>The Start button&apos;s caption while the reminders are being spoken.</extracomment>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>speaking</comment>
        <extracomment>Button that starts speaking the switched-on reminders at the interval; the Hint quotes it by name, so keep both the same.</extracomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your change. Error: %1</source>
        <extracomment>%1 is the reason in the database&apos;s own words.</extracomment>
        <translation>无法保存您的更改。错误：%1</translation>
    </message>
    <message>
        <source>Please click on a reminder first.</source>
        <translation>请先单击一条提醒。</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete &apos;%1...&apos; ?</source>
        <extracomment>%1 is the first 20 characters of the reminder&apos;s text; the dots say it may go on.</extracomment>
        <translation>确定要删除“%1...”吗？</translation>
    </message>
    <message>
        <source>Sorry, can&apos;t delete. There is a blank Reminder ID.</source>
        <extracomment>ID: the reminder&apos;s number in the database.</extracomment>
        <translation>抱歉，无法删除。提醒 ID 为空。</translation>
    </message>
    <message>
        <source>No reminders to export.</source>
        <translation>没有可导出的提醒。</translation>
    </message>
    <message>
        <source>Export Reminders</source>
        <extracomment>Title of the dialog that chooses the file the reminders are written to.</extracomment>
        <translation>导出提醒</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <extracomment>File type filters: keep the patterns in brackets and the ;; between them.</extracomment>
        <translation>文本文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Import Reminders</source>
        <translation>导入提醒</translation>
    </message>
    <message>
        <source>seconds</source>
        <comment>interval&apos;s unit</comment>
        <extracomment>Read by screen readers after the interval&apos;s number: its unit, as the label after the field shows it (without that label&apos;s full stop).</extracomment>
        <translation>秒</translation>
    </message>
    <message>
        <source>The reminders can&apos;t be spoken: %1. Speech will be tried again.</source>
        <extracomment>%1 is one of the speech service&apos;s causes (a small first letter, no full stop). Speech is tried again by itself: the reminders go on being spoken once the service answers.</extracomment>
        <translation>无法朗读提醒：%1。将再次尝试朗读。</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu bar title; its mnemonic must differ from the Edit menu&apos;s.</extracomment>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Add Category</source>
        <extracomment>Opens the window that makes a new category of reminders.</extracomment>
        <translation>添加类别</translation>
    </message>
    <message>
        <source>Change Category</source>
        <extracomment>Opens the window that renames the selected category.</extracomment>
        <translation>重命名类别</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <extracomment>Deletes the selected category with all its reminders.</extracomment>
        <translation>删除类别</translation>
    </message>
    <message>
        <source>Export Reminders</source>
        <extracomment>Writes every reminder of every category to a text file, one a line.</extracomment>
        <translation>导出提醒</translation>
    </message>
    <message>
        <source>Import Reminders...</source>
        <extracomment>Reads the lines of a text file into the selected category as new reminders.</extracomment>
        <translation>导入提醒...</translation>
    </message>
    <message>
        <source>Pause for 15 Minutes</source>
        <extracomment>Holds the spoken reminders for 15 minutes; the run then goes on.</extracomment>
        <translation>暂停 15 分钟</translation>
    </message>
    <message>
        <source>Pause for 1 Hour</source>
        <extracomment>Holds the spoken reminders for one hour; the run then goes on.</extracomment>
        <translation>暂停 1 小时</translation>
    </message>
    <message>
        <source>Open Main Window</source>
        <translation>打开主窗口</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>Ends the program.</extracomment>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Menu bar title (without a mnemonic, as in English).</extracomment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Go to Kestrelvane Home Page</source>
        <extracomment>Kestrelvane is the program&apos;s name: never translated.</extracomment>
        <translation>访问 Kestrelvane 主页</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Help menu</comment>
        <extracomment>Opens the window with the program&apos;s name, authors and version. Say &quot;About Kestrelvane&quot; where the bare word reads oddly.</extracomment>
        <translation>关于 Kestrelvane</translation>
    </message>
    <message>
        <source>Preferences</source>
        <extracomment>The settings command; the program has none and says so.</extracomment>
        <translation>首选项</translation>
    </message>
</context>
<context>
    <name>NewCategory</name>
    <message>
        <source>Make a New Category</source>
        <translation>新建类别</translation>
    </message>
</context>
<context>
    <name>NextReminder</name>
    <message numerus="yes">
        <source>Next reminder in %n seconds.</source>
        <extracomment>Countdown to the next spoken reminder, updated every second, also the tray icon&apos;s tooltip; %n is 0 while nothing runs. %Ln writes the number in the desktop&apos;s digits.</extracomment>
        <translation>
            <numerusform>距下一条提醒还有 %Ln 秒。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReminderList</name>
    <message>
        <source>Click here and type your reminder.</source>
        <extracomment>Stored as the new reminder&apos;s text, which the user then types over; from then on it is the user&apos;s data.</extracomment>
        <translation>单击此处输入您的提醒。</translation>
    </message>
    <message>
        <source>Someting went wrong. New reminder not added to database. Error: %1</source>
        <extracomment>The English misspelling (Someting) is kept on purpose; translate the meaning. %1 is the reason in the database&apos;s own words.</extracomment>
        <translation>出错了。新提醒未添加到数据库。错误：%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your change. Error: %1</source>
        <extracomment>%1 is the reason in the database&apos;s own words.</extracomment>
        <translation>无法保存您的更改。错误：%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t export reminders. Error: %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason (in the system&apos;s words, or &quot;not a regular file&quot;).</extracomment>
        <translation>无法导出提醒。错误：%1：%2</translation>
    </message>
    <message>
        <source>Couldn&apos;t import reminders. Error: %1</source>
        <extracomment>%1 is the reason in the database&apos;s own words.</extracomment>
        <translation>无法导入提醒。错误：%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t import reminders. Error: %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason (in the system&apos;s words, or one of the import&apos;s own).</extracomment>
        <translation>无法导入提醒。错误：%1：%2</translation>
    </message>
    <message>
        <source>No reminders to import.</source>
        <extracomment>The chosen file holds no line with text.</extracomment>
        <translation>没有可导入的提醒。</translation>
    </message>
    <message>
        <source>Imported 1 reminder.</source>
        <extracomment>Exactly one reminder was imported.</extracomment>
        <translation>已导入 1 条提醒。</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n reminders.</source>
        <extracomment>Two or more reminders were imported (one has a message of its own). %Ln writes the number in the desktop&apos;s digits.</extracomment>
        <translation>
            <numerusform>已导入 %Ln 条提醒。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReminderModel</name>
    <message>
        <source>on</source>
        <comment>reminder switched</comment>
        <extracomment>The reminder is switched on (it is spoken); read by screen readers.</extracomment>
        <translation>已启用</translation>
    </message>
    <message>
        <source>off</source>
        <comment>reminder switched</comment>
        <translation>已停用</translation>
    </message>
    <message>
        <source>On?</source>
        <extracomment>Column heading over the check boxes: is the reminder switched on (spoken) or off. Keep it short.</extracomment>
        <translation>启用？</translation>
    </message>
    <message>
        <source>Order</source>
        <comment>place in the list</comment>
        <extracomment>Column heading over the reminder&apos;s place in the speaking order (1, 2, 3...). Not a trading order: avoid the word a trader uses for a buy or sell order. Keep it short.</extracomment>
        <translation>顺序</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>提醒</translation>
    </message>
</context>
<context>
    <name>ReminderText</name>
    <message>
        <source>the file is not UTF-8 text</source>
        <extracomment>A reason that follows &quot;Error: &lt;file&gt;:&quot;; a small first letter, no full stop.</extracomment>
        <translation>该文件不是 UTF-8 文本</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 characters, the most a reminder may have</source>
        <extracomment>A reason that follows &quot;Error: &lt;file&gt;:&quot;; a small first letter, no full stop. %1 is the line&apos;s number, %2 the most characters a reminder may have (10000); %L1 and %L2 write them in the desktop&apos;s digits.</extracomment>
        <translation>第 %L1 行超过 %L2 个字符，这是一条提醒允许的最大长度</translation>
    </message>
</context>
<context>
    <name>SharedMenuBar</name>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Menu bar title; its mnemonic must differ from the File menu&apos;s.</extracomment>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit menu; no two of its items share a mnemonic.</extracomment>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <extracomment>Edit menu; no two of its items share a mnemonic.</extracomment>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Edit menu; no two of its items share a mnemonic.</extracomment>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>Edit menu; no two of its items share a mnemonic.</extracomment>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>selected text</comment>
        <extracomment>Deletes the selected text of a text field (not a reminder, not a category).</extracomment>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <extracomment>Edit menu; no two of its items share a mnemonic.</extracomment>
        <translation>全选(&amp;A)</translation>
    </message>
</context>
<context>
    <name>SpeechdWorker</name>
    <message>
        <source>the speech service is not running and can&apos;t be started</source>
        <extracomment>Why the reminders can&apos;t be spoken; it stands for %1 in &quot;The reminders can&apos;t be spoken: %1.&quot; A small first letter, no full stop.</extracomment>
        <translation>语音服务未运行且无法启动</translation>
    </message>
    <message>
        <source>the speech service can&apos;t be reached (%1)</source>
        <extracomment>%1 is the speech library&apos;s own words.</extracomment>
        <translation>无法连接语音服务（%1）</translation>
    </message>
    <message>
        <source>the speech service does not answer</source>
        <extracomment>Why the reminders can&apos;t be spoken; it stands for %1 in &quot;The reminders can&apos;t be spoken: %1.&quot; A small first letter, no full stop.</extracomment>
        <translation>语音服务没有响应</translation>
    </message>
    <message>
        <source>the speech service did not take the text</source>
        <extracomment>Why the reminders can&apos;t be spoken; it stands for %1 in &quot;The reminders can&apos;t be spoken: %1.&quot; A small first letter, no full stop.</extracomment>
        <translation>语音服务未接受该文本</translation>
    </message>
    <message>
        <source>the connection to the speech service was lost</source>
        <extracomment>Why the reminders can&apos;t be spoken; it stands for %1 in &quot;The reminders can&apos;t be spoken: %1.&quot; A small first letter, no full stop.</extracomment>
        <translation>与语音服务的连接已断开</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Can&apos;t access Kestrelvane.sqlite database file.</source>
        <extracomment>Kestrelvane.sqlite is the file&apos;s name: never translated.</extracomment>
        <translation>无法访问数据库文件 Kestrelvane.sqlite。</translation>
    </message>
    <message>
        <source>Can&apos;t open database file.</source>
        <extracomment>Followed by a sentence that says why.</extracomment>
        <translation>无法打开数据库文件。</translation>
    </message>
    <message>
        <source>Kestrelvane is already running with this database file but does not answer. Wait a moment and start it again.</source>
        <translation>Kestrelvane 已在使用此数据库文件运行，但没有响应。请稍候再启动一次。</translation>
    </message>
    <message>
        <source>Can&apos;t create database file. Make sure you have the program installed in a folder where files can be created. Error: %1</source>
        <extracomment>%1 is the reason, a small first letter.</extracomment>
        <translation>无法创建数据库文件。请确保程序安装在可以创建文件的文件夹中。错误：%1</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>not a regular file</source>
        <extracomment>A reason that follows &quot;Error: &lt;file&gt;:&quot;; a small first letter, no full stop. Said of a folder, a device or a pipe chosen as the file.</extracomment>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, the most that can be imported</source>
        <extracomment>A reason that follows &quot;Error: &lt;file&gt;:&quot;; a small first letter, no full stop. %1 is the limit in megabytes (16); %L1 writes it in the desktop&apos;s digits.</extracomment>
        <translation>文件大于 %L1 MB，这是可导入的上限</translation>
    </message>
</context>
</TS>
