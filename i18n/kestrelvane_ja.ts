<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>About</name>
    <message>
        <source>About Kestrelvane</source>
        <translation>Kestrelvane について</translation>
    </message>
    <message>
        <source>by</source>
        <comment>made by</comment>
        <extracomment>A line of its own between the program&apos;s name and &quot;The Kestrelvane team&quot;: who made the program. Use what your language puts before a credit.</extracomment>
        <translation>制作</translation>
    </message>
    <message>
        <source>The Kestrelvane team</source>
        <extracomment>The authors of the program.</extracomment>
        <translation>Kestrelvane チーム</translation>
    </message>
    <message>
        <source>Your trading rules, spoken while you trade.</source>
        <extracomment>The program&apos;s one-line description.</extracomment>
        <translation>トレード中に、あなたのトレードルールを読み上げます。</translation>
    </message>
    <message>
        <source>Home page</source>
        <extracomment>Read by screen readers: what the address is.</extracomment>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Version</source>
        <extracomment>Shown until the version number is known.</extracomment>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Kestrelvane keeps everything in one file beside the program.</source>
        <extracomment>Shown until the database file&apos;s path is known.</extracomment>
        <translation>Kestrelvane はすべてをプログラムと同じ場所にある 1 つのファイルに保存します。</translation>
    </message>
    <message>
        <source>Everything is kept in %1</source>
        <extracomment>%1 is the database file&apos;s path, shortened in the middle to fit.</extracomment>
        <translation>すべて %1 に保存されています</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>バージョン: %1</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>This progam does not have any preferences.</source>
        <extracomment>The English misspelling (progam) is kept on purpose; translate the meaning.</extracomment>
        <translation>このプログラムには設定項目がありません。</translation>
    </message>
</context>
<context>
    <name>CategoryDialog</name>
    <message>
        <source>Category name</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>カテゴリ名</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Stores the typed category name.</extracomment>
        <translation>保存</translation>
    </message>
    <message>
        <source>Can&apos;t open database file.</source>
        <translation>データベースファイルを開けません。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save category. Error: %1</source>
        <extracomment>%1 is the reason, in the database&apos;s own words or the program&apos;s (a small first letter).</extracomment>
        <translation>カテゴリを保存できませんでした。エラー: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: kestrelvane [--help | --version]</source>
        <extracomment>Keep the command and its switches as they are.</extracomment>
        <translation>使い方: kestrelvane [--help | --version]</translation>
    </message>
    <message>
        <source>Keeps your trading rules in categories and speaks the switched-on ones aloud at an interval.
Without a switch it opens its window. Started again while a copy runs on the same database,
it brings that copy&apos;s window forward instead of starting a second one.

  --help     print this help and exit
  --version  print the program&apos;s name and version and exit</source>
        <extracomment>Printed in a terminal: keep lines under 100 characters, the switches as they are and their descriptions in one column.</extracomment>
        <translation>トレードルールをカテゴリごとに保存し、オンになっているものを一定の間隔で読み上げます。
オプションなしで起動するとウィンドウを開きます。同じデータベースでコピーが実行中のときに
再び起動すると、2 つ目を起動せずに、そのコピーのウィンドウを前面に出します。

  --help     このヘルプを表示して終了
  --version  プログラム名とバージョンを表示して終了</translation>
    </message>
    <message>
        <source>kestrelvane: unknown argument &apos;%1&apos;</source>
        <extracomment>%1 is the argument as typed; keep the command&apos;s name before the colon.</extracomment>
        <translation>kestrelvane: 不明な引数 &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>%1 (another program is using the database file; try again once it is done)</source>
        <extracomment>%1 is the database&apos;s own words about the lock; the bracket says what to do.</extracomment>
        <translation>%1 (別のプログラムがデータベースファイルを使用中です。終わってからもう一度お試しください)</translation>
    </message>
    <message>
        <source>The database file %1 was removed or replaced by another program. Restart Kestrelvane to use the file now at that place.</source>
        <extracomment>%1 is the database file&apos;s path.</extracomment>
        <translation>データベースファイル %1 が別のプログラムによって削除または置き換えられました。現在その場所にあるファイルを使うには Kestrelvane を再起動してください。</translation>
    </message>
    <message>
        <source>the database file is not open</source>
        <extracomment>Follows &quot;Error:&quot;; a small first letter, no full stop.</extracomment>
        <translation>データベースファイルが開かれていません</translation>
    </message>
</context>
<context>
    <name>DatabaseFile</name>
    <message>
        <source>cannot make a file in the folder</source>
        <extracomment>Why a new database file could not be made; a small first letter. Followed by &quot;: &quot; and the system&apos;s words.</extracomment>
        <translation>フォルダーにファイルを作成できません</translation>
    </message>
    <message>
        <source>another file of that name was made meanwhile</source>
        <extracomment>Why a new database file could not be made; a small first letter, no full stop.</extracomment>
        <translation>その間に同じ名前の別のファイルが作成されました</translation>
    </message>
    <message>
        <source>cannot rename the new file into place</source>
        <extracomment>Why a new database file could not be made; a small first letter. Followed by &quot;: &quot; and the system&apos;s words.</extracomment>
        <translation>新しいファイルを所定の場所に名前変更できません</translation>
    </message>
    <message>
        <source>cannot write the new file to disk</source>
        <extracomment>Why a new database file could not be made; a small first letter. Followed by &quot;: &quot; and the system&apos;s words.</extracomment>
        <translation>新しいファイルをディスクに書き込めません</translation>
    </message>
    <message>
        <source>It is a symbolic link to a file that does not exist.</source>
        <extracomment>Why an existing database file is refused at start; follows &quot;Can&apos;t open database file.&quot;.</extracomment>
        <translation>存在しないファイルへのシンボリックリンクです。</translation>
    </message>
    <message>
        <source>It is a symbolic link to a file that belongs to another user.</source>
        <extracomment>Why an existing database file is refused at start; follows &quot;Can&apos;t open database file.&quot;.</extracomment>
        <translation>別のユーザーが所有するファイルへのシンボリックリンクです。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <extracomment>Why an existing database file is refused at start; follows &quot;Can&apos;t open database file.&quot;.</extracomment>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The file is not an SQLite database, or it is damaged.</source>
        <extracomment>Why an existing database file is refused at start; follows &quot;Can&apos;t open database file.&quot;.</extracomment>
        <translation>このファイルは SQLite データベースではないか、破損しています。</translation>
    </message>
    <message>
        <source>It is not a Kestrelvane database: it has no table %1.</source>
        <extracomment>%1 is a table&apos;s name.</extracomment>
        <translation>Kestrelvane のデータベースではありません: テーブル %1 がありません。</translation>
    </message>
    <message>
        <source>It is not a Kestrelvane database: its table %1 has no column %2.</source>
        <extracomment>%1 is a table&apos;s name, %2 a column&apos;s.</extracomment>
        <translation>Kestrelvane のデータベースではありません: テーブル %1 に列 %2 がありません。</translation>
    </message>
</context>
<context>
    <name>EditCategory</name>
    <message>
        <source>Change Category</source>
        <extracomment>Title of the window that renames the selected category, as the File menu item that opens it.</extracomment>
        <translation>カテゴリ名を変更</translation>
    </message>
    <message>
        <source>Whoops. Something went wrong.</source>
        <translation>おっと。問題が発生しました。</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>the reminder no longer exists</source>
        <extracomment>Why a change was not stored: another program removed the reminder meanwhile. Follows &quot;Error:&quot;; a small first letter, no full stop.</extracomment>
        <translation>リマインダーはもう存在しません</translation>
    </message>
    <message>
        <source>the category no longer exists</source>
        <extracomment>Why a change was not stored: another program removed the category meanwhile. Follows &quot;Error:&quot;; a small first letter, no full stop.</extracomment>
        <translation>カテゴリはもう存在しません</translation>
    </message>
</context>
<context>
    <name>Hint1</name>
    <message>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Make sure your volume is turned up, and then click the &quot;Start&quot; button to see how the program works.

Type over the existing reminders with your own, or click the &quot;Add&quot; button to create another reminder.</source>
        <extracomment>Two paragraphs; quote the Start and Add buttons exactly as they are translated.</extracomment>
        <translation>音量が上がっていることを確認してから、「開始」ボタンをクリックしてプログラムの動作を確かめてください。

既存のリマインダーを自分のものに書き換えるか、「追加」ボタンをクリックして別のリマインダーを作成してください。</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Category List</source>
        <translation>カテゴリ一覧</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>reminder</comment>
        <extracomment>Button that adds a new reminder to the list; the Hint quotes it by name, so keep both the same.</extracomment>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add a new reminder</source>
        <translation>新しいリマインダーを追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>reminder</comment>
        <extracomment>Button that deletes the selected reminder (not the Edit menu&apos;s Delete, which deletes selected text).</extracomment>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>リマインダーを削除</translation>
    </message>
    <message>
        <source>seconds.</source>
        <extracomment>End of the sentence &quot;Remind every [30] seconds.&quot;; the number is typed into the field before it, so it cannot take plural forms: prefer a form that reads right with any number, an abbreviation if need be.</extracomment>
        <translation>秒</translation>
    </message>
    <message>
        <source>Remind every</source>
        <extracomment>Read together with the number field and the label &quot;seconds.&quot; after it: &quot;Remind every [30] seconds.&quot; Split the sentence where your language puts the number.</extracomment>
        <translation>リマインド間隔</translation>
    </message>
    <message>
        <source>Category</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Reminders</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Start or stop speaking the reminders</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>リマインダーの読み上げを開始または停止</translation>
    </message>
    <message>
        <source>Delete the selected reminder</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>選択したリマインダーを削除</translation>
    </message>
    <message>
        <source>Remind every how many seconds</source>
        <extracomment>Read by screen readers: what the number in the field means (the interval between spoken reminders, in seconds).</extracomment>
        <translation>リマインドの間隔 (秒)</translation>
    </message>
    <message>
        <source>Countdown to the next reminder</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>次のリマインダーまでのカウントダウン</translation>
    </message>
    <message>
        <source>Can&apos;t open Kestrelvane.sqlite database file.</source>
        <extracomment>Kestrelvane.sqlite is the file&apos;s name: never translated.</extracomment>
        <translation>データベースファイル Kestrelvane.sqlite を開けません。</translation>
    </message>
    <message>
        <source>The database file %1 is read-only. Your reminders are shown and spoken, but no change you make can be stored.</source>
        <extracomment>%1 is the database file&apos;s path.</extracomment>
        <translation>データベースファイル %1 は読み取り専用です。リマインダーは表示され読み上げられますが、変更を加えても保存できません。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the window&apos;s position and category. Error: %1</source>
        <extracomment>The window&apos;s place on the screen (not a trading position) and the selected category. %1 is the reason in the database&apos;s own words.</extracomment>
        <translation>ウィンドウの位置とカテゴリを保存できませんでした。エラー: %1</translation>
    </message>
    <message>
        <source>Please select a category first.</source>
        <translation>先にカテゴリを選択してください。</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete %1?</source>
        <extracomment>%1 is the category&apos;s name.</extracomment>
        <translation>%1 を削除してもよろしいですか？</translation>
    </message>
    <message numerus="yes">
        <source>There are %n reminders in this category. Are you sure that you want to delete them?</source>
        <extracomment>Asked only for more than one reminder: %n is at least 2.</extracomment>
        <translation>
            <numerusform>このカテゴリには %Ln 件のリマインダーがあります。すべて削除してもよろしいですか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Sorry, can&apos;t delete. There is a blank Category ID.</source>
        <extracomment>ID: the category&apos;s number in the database.</extracomment>
        <translation>削除できません。カテゴリ ID が空です。</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete the category. Error: %1</source>
        <extracomment>%1 is the reason in the database&apos;s own words.</extracomment>
        <translation>カテゴリを削除できませんでした。エラー: %1</translation>
    </message>
    <message>
        <source>No reminders. Please add some.</source>
        <translation>リマインダーがありません。追加してください。</translation>
    </message>
    <message>
        <source>All of your reminders are switched off. Please turn on at least one of them.</source>
        <translation>すべてのリマインダーがオフになっています。少なくとも 1 つをオンにしてください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your reminders. Error: %1</source>
        <extracomment>%1 is the reason in the database&apos;s own words.</extracomment>
        <translation>リマインダーを読み込めませんでした。エラー: %1</translation>
    </message>
    <message>
        <source>Please enter a number &lt; 999.</source>
        <extracomment>About the interval field: the number of seconds must be below 999.</extracomment>
        <translation>999 未満の数を入力してください。</translation>
    </message>
    <message>
        <source>Please enter a number &gt; 0.</source>
        <extracomment>About the interval field: the number of seconds must be above 0.</extracomment>
        <translation>0 より大きい数を入力してください。</translation>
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
        <translation>開始</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your change. Error: %1</source>
        <extracomment>%1 is the reason in the database&apos;s own words.</extracomment>
        <translation>変更を保存できませんでした。エラー: %1</translation>
    </message>
    <message>
        <source>Please click on a reminder first.</source>
        <translation>先にリマインダーをクリックしてください。</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete &apos;%1...&apos; ?</source>
        <extracomment>%1 is the first 20 characters of the reminder&apos;s text; the dots say it may go on.</extracomment>
        <translation>「%1...」を削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Sorry, can&apos;t delete. There is a blank Reminder ID.</source>
        <extracomment>ID: the reminder&apos;s number in the database.</extracomment>
        <translation>削除できません。リマインダー ID が空です。</translation>
    </message>
    <message>
        <source>No reminders to export.</source>
        <translation>エクスポートするリマインダーがありません。</translation>
    </message>
    <message>
        <source>Export Reminders</source>
        <extracomment>Title of the dialog that chooses the file the reminders are written to.</extracomment>
        <translation>リマインダーをエクスポート</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <extracomment>File type filters: keep the patterns in brackets and the ;; between them.</extracomment>
        <translation>テキストファイル (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Import Reminders</source>
        <translation>リマインダーをインポート</translation>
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
        <translation>リマインダーを読み上げられません: %1。読み上げを再試行します。</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu bar title; its mnemonic must differ from the Edit menu&apos;s.</extracomment>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Add Category</source>
        <extracomment>Opens the window that makes a new category of reminders.</extracomment>
        <translation>カテゴリを追加</translation>
    </message>
    <message>
        <source>Change Category</source>
        <extracomment>Opens the window that renames the selected category.</extracomment>
        <translation>カテゴリ名を変更</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <extracomment>Deletes the selected category with all its reminders.</extracomment>
        <translation>カテゴリを削除</translation>
    </message>
    <message>
        <source>Export Reminders</source>
        <extracomment>Writes every reminder of every category to a text file, one a line.</extracomment>
        <translation>リマインダーをエクスポート</translation>
    </message>
    <message>
        <source>Import Reminders...</source>
        <extracomment>Reads the lines of a text file into the selected category as new reminders.</extracomment>
        <translation>リマインダーをインポート...</translation>
    </message>
    <message>
        <source>Pause for 15 Minutes</source>
        <extracomment>Holds the spoken reminders for 15 minutes; the run then goes on.</extracomment>
        <translation>15 分間一時停止</translation>
    </message>
    <message>
        <source>Pause for 1 Hour</source>
        <extracomment>Holds the spoken reminders for one hour; the run then goes on.</extracomment>
        <translation>1 時間一時停止</translation>
    </message>
    <message>
        <source>Open Main Window</source>
        <translation>メインウィンドウを開く</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>Ends the program.</extracomment>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Menu bar title (without a mnemonic, as in English).</extracomment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Go to Kestrelvane Home Page</source>
        <extracomment>Kestrelvane is the program&apos;s name: never translated.</extracomment>
        <translation>Kestrelvane ホームページへ移動</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Help menu</comment>
        <extracomment>Opens the window with the program&apos;s name, authors and version. Say &quot;About Kestrelvane&quot; where the bare word reads oddly.</extracomment>
        <translation>Kestrelvane について</translation>
    </message>
    <message>
        <source>Preferences</source>
        <extracomment>The settings command; the program has none and says so.</extracomment>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>NewCategory</name>
    <message>
        <source>Make a New Category</source>
        <translation>新しいカテゴリを作成</translation>
    </message>
</context>
<context>
    <name>NextReminder</name>
    <message numerus="yes">
        <source>Next reminder in %n seconds.</source>
        <extracomment>Countdown to the next spoken reminder, updated every second, also the tray icon&apos;s tooltip; %n is 0 while nothing runs. %Ln writes the number in the desktop&apos;s digits.</extracomment>
        <translation>
            <numerusform>次のリマインダーまであと %Ln 秒。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReminderList</name>
    <message>
        <source>Click here and type your reminder.</source>
        <extracomment>Stored as the new reminder&apos;s text, which the user then types over; from then on it is the user&apos;s data.</extracomment>
        <translation>ここをクリックしてリマインダーを入力してください。</translation>
    </message>
    <message>
        <source>Someting went wrong. New reminder not added to database. Error: %1</source>
        <extracomment>The English misspelling (Someting) is kept on purpose; translate the meaning. %1 is the reason in the database&apos;s own words.</extracomment>
        <translation>問題が発生しました。新しいリマインダーはデータベースに追加されませんでした。エラー: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your change. Error: %1</source>
        <extracomment>%1 is the reason in the database&apos;s own words.</extracomment>
        <translation>変更を保存できませんでした。エラー: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t export reminders. Error: %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason (in the system&apos;s words, or &quot;not a regular file&quot;).</extracomment>
        <translation>リマインダーをエクスポートできませんでした。エラー: %1: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t import reminders. Error: %1</source>
        <extracomment>%1 is the reason in the database&apos;s own words.</extracomment>
        <translation>リマインダーをインポートできませんでした。エラー: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t import reminders. Error: %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason (in the system&apos;s words, or one of the import&apos;s own).</extracomment>
        <translation>リマインダーをインポートできませんでした。エラー: %1: %2</translation>
    </message>
    <message>
        <source>No reminders to import.</source>
        <extracomment>The chosen file holds no line with text.</extracomment>
        <translation>インポートするリマインダーがありません。</translation>
    </message>
    <message>
        <source>Imported 1 reminder.</source>
        <extracomment>Exactly one reminder was imported.</extracomment>
        <translation>リマインダーを 1 件インポートしました。</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n reminders.</source>
        <extracomment>Two or more reminders were imported (one has a message of its own). %Ln writes the number in the desktop&apos;s digits.</extracomment>
        <translation>
            <numerusform>リマインダーを %Ln 件インポートしました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReminderModel</name>
    <message>
        <source>on</source>
        <comment>reminder switched</comment>
        <extracomment>The reminder is switched on (it is spoken); read by screen readers.</extracomment>
        <translation>オン</translation>
    </message>
    <message>
        <source>off</source>
        <comment>reminder switched</comment>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On?</source>
        <extracomment>Column heading over the check boxes: is the reminder switched on (spoken) or off. Keep it short.</extracomment>
        <translation>オン？</translation>
    </message>
    <message>
        <source>Order</source>
        <comment>place in the list</comment>
        <extracomment>Column heading over the reminder&apos;s place in the speaking order (1, 2, 3...). Not a trading order: avoid the word a trader uses for a buy or sell order. Keep it short.</extracomment>
        <translation>順番</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>リマインダー</translation>
    </message>
</context>
<context>
    <name>ReminderText</name>
    <message>
        <source>the file is not UTF-8 text</source>
        <extracomment>A reason that follows &quot;Error: &lt;file&gt;:&quot;; a small first letter, no full stop.</extracomment>
        <translation>ファイルが UTF-8 のテキストではありません</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 characters, the most a reminder may have</source>
        <extracomment>A reason that follows &quot;Error: &lt;file&gt;:&quot;; a small first letter, no full stop. %1 is the line&apos;s number, %2 the most characters a reminder may have (10000); %L1 and %L2 write them in the desktop&apos;s digits.</extracomment>
        <translation>%L1 行目が %L2 文字を超えています (リマインダーの上限です)</translation>
    </message>
</context>
<context>
    <name>SharedMenuBar</name>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Menu bar title; its mnemonic must differ from the File menu&apos;s.</extracomment>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit menu; no two of its items share a mnemonic.</extracomment>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <extracomment>Edit menu; no two of its items share a mnemonic.</extracomment>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Edit menu; no two of its items share a mnemonic.</extracomment>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>Edit menu; no two of its items share a mnemonic.</extracomment>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>selected text</comment>
        <extracomment>Deletes the selected text of a text field (not a reminder, not a category).</extracomment>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <extracomment>Edit menu; no two of its items share a mnemonic.</extracomment>
        <translation>すべて選択(&amp;A)</translation>
    </message>
</context>
<context>
    <name>SpeechdWorker</name>
    <message>
        <source>the speech service is not running and can&apos;t be started</source>
        <extracomment>Why the reminders can&apos;t be spoken; it stands for %1 in &quot;The reminders can&apos;t be spoken: %1.&quot; A small first letter, no full stop.</extracomment>
        <translation>音声サービスが実行されておらず、起動もできません</translation>
    </message>
    <message>
        <source>the speech service can&apos;t be reached (%1)</source>
        <extracomment>%1 is the speech library&apos;s own words.</extracomment>
        <translation>音声サービスに接続できません (%1)</translation>
    </message>
    <message>
        <source>the speech service does not answer</source>
        <extracomment>Why the reminders can&apos;t be spoken; it stands for %1 in &quot;The reminders can&apos;t be spoken: %1.&quot; A small first letter, no full stop.</extracomment>
        <translation>音声サービスが応答しません</translation>
    </message>
    <message>
        <source>the speech service did not take the text</source>
        <extracomment>Why the reminders can&apos;t be spoken; it stands for %1 in &quot;The reminders can&apos;t be spoken: %1.&quot; A small first letter, no full stop.</extracomment>
        <translation>音声サービスがテキストを受け付けませんでした</translation>
    </message>
    <message>
        <source>the connection to the speech service was lost</source>
        <extracomment>Why the reminders can&apos;t be spoken; it stands for %1 in &quot;The reminders can&apos;t be spoken: %1.&quot; A small first letter, no full stop.</extracomment>
        <translation>音声サービスとの接続が切れました</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Can&apos;t access Kestrelvane.sqlite database file.</source>
        <extracomment>Kestrelvane.sqlite is the file&apos;s name: never translated.</extracomment>
        <translation>データベースファイル Kestrelvane.sqlite にアクセスできません。</translation>
    </message>
    <message>
        <source>Can&apos;t open database file.</source>
        <extracomment>Followed by a sentence that says why.</extracomment>
        <translation>データベースファイルを開けません。</translation>
    </message>
    <message>
        <source>Kestrelvane is already running with this database file but does not answer. Wait a moment and start it again.</source>
        <translation>Kestrelvane はこのデータベースファイルで既に実行中ですが、応答がありません。しばらく待ってからもう一度起動してください。</translation>
    </message>
    <message>
        <source>Can&apos;t create database file. Make sure you have the program installed in a folder where files can be created. Error: %1</source>
        <extracomment>%1 is the reason, a small first letter.</extracomment>
        <translation>データベースファイルを作成できません。ファイルを作成できるフォルダーにプログラムがインストールされているか確認してください。エラー: %1</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>not a regular file</source>
        <extracomment>A reason that follows &quot;Error: &lt;file&gt;:&quot;; a small first letter, no full stop. Said of a folder, a device or a pipe chosen as the file.</extracomment>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, the most that can be imported</source>
        <extracomment>A reason that follows &quot;Error: &lt;file&gt;:&quot;; a small first letter, no full stop. %1 is the limit in megabytes (16); %L1 writes it in the desktop&apos;s digits.</extracomment>
        <translation>ファイルが %L1 MB を超えています (インポートできる上限です)</translation>
    </message>
</context>
</TS>
