<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>About</name>
    <message>
        <source>About Kestrelvane</source>
        <translation>О программе Kestrelvane</translation>
    </message>
    <message>
        <source>by</source>
        <comment>made by</comment>
        <extracomment>A line of its own between the program&apos;s name and &quot;The Kestrelvane team&quot;: who made the program. Use what your language puts before a credit.</extracomment>
        <translation>авторы</translation>
    </message>
    <message>
        <source>The Kestrelvane team</source>
        <extracomment>The authors of the program.</extracomment>
        <translation>Команда Kestrelvane</translation>
    </message>
    <message>
        <source>Your trading rules, spoken while you trade.</source>
        <extracomment>The program&apos;s one-line description.</extracomment>
        <translation>Ваши торговые правила вслух, пока вы торгуете.</translation>
    </message>
    <message>
        <source>Home page</source>
        <extracomment>Read by screen readers: what the address is.</extracomment>
        <translation>Домашняя страница</translation>
    </message>
    <message>
        <source>Version</source>
        <extracomment>Shown until the version number is known.</extracomment>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Kestrelvane keeps everything in one file beside the program.</source>
        <extracomment>Shown until the database file&apos;s path is known.</extracomment>
        <translation>Kestrelvane хранит всё в одном файле рядом с программой.</translation>
    </message>
    <message>
        <source>Everything is kept in %1</source>
        <extracomment>%1 is the database file&apos;s path, shortened in the middle to fit.</extracomment>
        <translation>Всё хранится в %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>Версия: %1</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>This progam does not have any preferences.</source>
        <extracomment>The English misspelling (progam) is kept on purpose; translate the meaning.</extracomment>
        <translation>У этой программы нет настроек.</translation>
    </message>
</context>
<context>
    <name>CategoryDialog</name>
    <message>
        <source>Category name</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Название категории</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Stores the typed category name.</extracomment>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Can&apos;t open database file.</source>
        <translation>Не удаётся открыть файл базы данных.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save category. Error: %1</source>
        <extracomment>%1 is the reason, in the database&apos;s own words or the program&apos;s (a small first letter).</extracomment>
        <translation>Не удалось сохранить категорию. Ошибка: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: kestrelvane [--help | --version]</source>
        <extracomment>Keep the command and its switches as they are.</extracomment>
        <translation>Использование: kestrelvane [--help | --version]</translation>
    </message>
    <message>
        <source>Keeps your trading rules in categories and speaks the switched-on ones aloud at an interval.
Without a switch it opens its window. Started again while a copy runs on the same database,
it brings that copy&apos;s window forward instead of starting a second one.

  --help     print this help and exit
  --version  print the program&apos;s name and version and exit</source>
        <extracomment>Printed in a terminal: keep lines under 100 characters, the switches as they are and their descriptions in one column.</extracomment>
        <translation>Хранит ваши торговые правила по категориям и зачитывает включённые через заданный интервал.
Без ключей открывает своё окно. При повторном запуске, когда копия уже работает с той же базой
данных, выводит окно этой копии на передний план, а не запускает вторую.

  --help     показать эту справку и выйти
  --version  показать название и версию программы и выйти</translation>
    </message>
    <message>
        <source>kestrelvane: unknown argument &apos;%1&apos;</source>
        <extracomment>%1 is the argument as typed; keep the command&apos;s name before the colon.</extracomment>
        <translation>kestrelvane: неизвестный аргумент «%1»</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>%1 (another program is using the database file; try again once it is done)</source>
        <extracomment>%1 is the database&apos;s own words about the lock; the bracket says what to do.</extracomment>
        <translation>%1 (файл базы данных используется другой программой; повторите попытку, когда она закончит)</translation>
    </message>
    <message>
        <source>The database file %1 was removed or replaced by another program. Restart Kestrelvane to use the file now at that place.</source>
        <extracomment>%1 is the database file&apos;s path.</extracomment>
        <translation>Файл базы данных %1 был удалён или заменён другой программой. Перезапустите Kestrelvane, чтобы использовать файл, который теперь находится на этом месте.</translation>
    </message>
    <message>
        <source>the database file is not open</source>
        <extracomment>Follows &quot;Error:&quot;; a small first letter, no full stop.</extracomment>
        <translation>файл базы данных не открыт</translation>
    </message>
</context>
<context>
    <name>DatabaseFile</name>
    <message>
        <source>cannot make a file in the folder</source>
        <extracomment>Why a new database file could not be made; a small first letter. Followed by &quot;: &quot; and the system&apos;s words.</extracomment>
        <translation>не удаётся создать файл в папке</translation>
    </message>
    <message>
        <source>another file of that name was made meanwhile</source>
        <extracomment>Why a new database file could not be made; a small first letter, no full stop.</extracomment>
        <translation>тем временем был создан другой файл с таким именем</translation>
    </message>
    <message>
        <source>cannot rename the new file into place</source>
        <extracomment>Why a new database file could not be made; a small first letter. Followed by &quot;: &quot; and the system&apos;s words.</extracomment>
        <translation>не удаётся переименовать новый файл на его место</translation>
    </message>
    <message>
        <source>cannot write the new file to disk</source>
        <extracomment>Why a new database file could not be made; a small first letter. Followed by &quot;: &quot; and the system&apos;s words.</extracomment>
        <translation>не удаётся записать новый файл на диск</translation>
    </message>
    <message>
        <source>It is a symbolic link to a file that does not exist.</source>
        <extracomment>Why an existing database file is refused at start; follows &quot;Can&apos;t open database file.&quot;.</extracomment>
        <translation>Это символическая ссылка на несуществующий файл.</translation>
    </message>
    <message>
        <source>It is a symbolic link to a file that belongs to another user.</source>
        <extracomment>Why an existing database file is refused at start; follows &quot;Can&apos;t open database file.&quot;.</extracomment>
        <translation>Это символическая ссылка на файл, принадлежащий другому пользователю.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <extracomment>Why an existing database file is refused at start; follows &quot;Can&apos;t open database file.&quot;.</extracomment>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>The file is not an SQLite database, or it is damaged.</source>
        <extracomment>Why an existing database file is refused at start; follows &quot;Can&apos;t open database file.&quot;.</extracomment>
        <translation>Файл не является базой данных SQLite или повреждён.</translation>
    </message>
    <message>
        <source>It is not a Kestrelvane database: it has no table %1.</source>
        <extracomment>%1 is a table&apos;s name.</extracomment>
        <translation>Это не база данных Kestrelvane: в ней нет таблицы %1.</translation>
    </message>
    <message>
        <source>It is not a Kestrelvane database: its table %1 has no column %2.</source>
        <extracomment>%1 is a table&apos;s name, %2 a column&apos;s.</extracomment>
        <translation>Это не база данных Kestrelvane: в её таблице %1 нет столбца %2.</translation>
    </message>
</context>
<context>
    <name>EditCategory</name>
    <message>
        <source>Change Category</source>
        <extracomment>Title of the window that renames the selected category, as the File menu item that opens it.</extracomment>
        <translation>Переименовать категорию</translation>
    </message>
    <message>
        <source>Whoops. Something went wrong.</source>
        <translation>Ой. Что-то пошло не так.</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>the reminder no longer exists</source>
        <extracomment>Why a change was not stored: another program removed the reminder meanwhile. Follows &quot;Error:&quot;; a small first letter, no full stop.</extracomment>
        <translation>напоминание больше не существует</translation>
    </message>
    <message>
        <source>the category no longer exists</source>
        <extracomment>Why a change was not stored: another program removed the category meanwhile. Follows &quot;Error:&quot;; a small first letter, no full stop.</extracomment>
        <translation>категория больше не существует</translation>
    </message>
</context>
<context>
    <name>Hint1</name>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Make sure your volume is turned up, and then click the &quot;Start&quot; button to see how the program works.

Type over the existing reminders with your own, or click the &quot;Add&quot; button to create another reminder.</source>
        <extracomment>Two paragraphs; quote the Start and Add buttons exactly as they are translated.</extracomment>
        <translation>Убедитесь, что громкость прибавлена, и нажмите кнопку «Старт», чтобы увидеть, как работает программа.

Впишите свои напоминания поверх имеющихся или нажмите кнопку «Добавить», чтобы создать ещё одно напоминание.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Category List</source>
        <translation>Список категорий</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>reminder</comment>
        <extracomment>Button that adds a new reminder to the list; the Hint quotes it by name, so keep both the same.</extracomment>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add a new reminder</source>
        <translation>Добавить новое напоминание</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>reminder</comment>
        <extracomment>Button that deletes the selected reminder (not the Edit menu&apos;s Delete, which deletes selected text).</extracomment>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>Удалить напоминание</translation>
    </message>
    <message>
        <source>seconds.</source>
        <extracomment>End of the sentence &quot;Remind every [30] seconds.&quot;; the number is typed into the field before it, so it cannot take plural forms: prefer a form that reads right with any number, an abbreviation if need be.</extracomment>
        <translation>сек.</translation>
    </message>
    <message>
        <source>Remind every</source>
        <extracomment>Read together with the number field and the label &quot;seconds.&quot; after it: &quot;Remind every [30] seconds.&quot; Split the sentence where your language puts the number.</extracomment>
        <translation>Напоминать каждые</translation>
    </message>
    <message>
        <source>Category</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Reminders</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Напоминания</translation>
    </message>
    <message>
        <source>Start or stop speaking the reminders</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Начать или остановить чтение напоминаний вслух</translation>
    </message>
    <message>
        <source>Delete the selected reminder</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Удалить выбранное напоминание</translation>
    </message>
    <message>
        <source>Remind every how many seconds</source>
        <extracomment>Read by screen readers: what the number in the field means (the interval between spoken reminders, in seconds).</extracomment>
        <translation>Интервал между напоминаниями в секундах</translation>
    </message>
    <message>
        <source>Countdown to the next reminder</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Обратный отсчёт до следующего напоминания</translation>
    </message>
    <message>
        <source>Can&apos;t open Kestrelvane.sqlite database file.</source>
        <extracomment>Kestrelvane.sqlite is the file&apos;s name: never translated.</extracomment>
        <translation>Не удаётся открыть файл базы данных Kestrelvane.sqlite.</translation>
    </message>
    <message>
        <source>The database file %1 is read-only. Your reminders are shown and spoken, but no change you make can be stored.</source>
        <extracomment>%1 is the database file&apos;s path.</extracomment>
        <translation>Файл базы данных %1 доступен только для чтения. Ваши напоминания показываются и зачитываются, но никакие ваши изменения не могут быть сохранены.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the window&apos;s position and category. Error: %1</source>
        <extracomment>The window&apos;s place on the screen (not a trading position) and the selected category. %1 is the reason in the database&apos;s own words.</extracomment>
        <translation>Не удалось сохранить положение окна и категорию. Ошибка: %1</translation>
    </message>
    <message>
        <source>Please select a category first.</source>
        <translation>Сначала выберите категорию.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete %1?</source>
        <extracomment>%1 is the category&apos;s name.</extracomment>
        <translation>Вы действительно хотите удалить %1?</translation>
    </message>
    <message numerus="yes">
        <source>There are %n reminders in this category. Are you sure that you want to delete them?</source>
        <extracomment>Asked only for more than one reminder: %n is at least 2.</extracomment>
        <translation>
            <numerusform>В этой категории %Ln напоминание. Вы действительно хотите их удалить?</numerusform>
            <numerusform>В этой категории %Ln напоминания. Вы действительно хотите их удалить?</numerusform>
            <numerusform>В этой категории %Ln напоминаний. Вы действительно хотите их удалить?</numerusform>
        </translation>
    </message>
    <message>
        <source>Sorry, can&apos;t delete. There is a blank Category ID.</source>
        <extracomment>ID: the category&apos;s number in the database.</extracomment>
        <translation>Извините, удалить нельзя. Пустой идентификатор категории.</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete the category. Error: %1</source>
        <extracomment>%1 is the reason in the database&apos;s own words.</extracomment>
        <translation>Не удалось удалить категорию. Ошибка: %1</translation>
    </message>
    <message>
        <source>No reminders. Please add some.</source>
        <translation>Напоминаний нет. Добавьте хотя бы одно.</translation>
    </message>
    <message>
        <source>All of your reminders are switched off. Please turn on at least one of them.</source>
        <translation>Все ваши напоминания выключены. Включите хотя бы одно из них.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your reminders. Error: %1</source>
        <extracomment>%1 is the reason in the database&apos;s own words.</extracomment>
        <translation>Не удалось прочитать ваши напоминания. Ошибка: %1</translation>
    </message>
    <message>
        <source>Please enter a number &lt; 999.</source>
        <extracomment>About the interval field: the number of seconds must be below 999.</extracomment>
        <translation>Введите число &lt; 999.</translation>
    </message>
    <message>
        <source>Please enter a number &gt; 0.</source>
        <extracomment>About the interval field: the number of seconds must be above 0.</extracomment>
        <translation>Введите число &gt; 0.</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>speaking</comment>
        <extracomment>The Start button&apos;s caption while the reminders are being spoken.</extracomment>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>speaking</comment>
        <extracomment>Button that starts speaking the switched-on reminders at the interval; the Hint quotes it by name, so keep both the same.</extracomment>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your change. Error: %1</source>
        <extracomment>%1 is the reason in the database&apos;s own words.</extracomment>
        <translation>Не удалось сохранить изменение. Ошибка: %1</translation>
    </message>
    <message>
        <source>Please click on a reminder first.</source>
        <translation>Сначала щёлкните напоминание.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete &apos;%1...&apos; ?</source>
        <extracomment>%1 is the first 20 characters of the reminder&apos;s text; the dots say it may go on.</extracomment>
        <translation>Вы действительно хотите удалить «%1...»?</translation>
    </message>
    <message>
        <source>Sorry, can&apos;t delete. There is a blank Reminder ID.</source>
        <extracomment>ID: the reminder&apos;s number in the database.</extracomment>
        <translation>Извините, удалить нельзя. Пустой идентификатор напоминания.</translation>
    </message>
    <message>
        <source>No reminders to export.</source>
        <translation>Нет напоминаний для экспорта.</translation>
    </message>
    <message>
        <source>Export Reminders</source>
        <extracomment>Title of the dialog that chooses the file the reminders are written to.</extracomment>
        <translation>Экспортировать напоминания</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <extracomment>File type filters: keep the patterns in brackets and the ;; between them.</extracomment>
        <translation>Текстовые файлы (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Import Reminders</source>
        <translation>Импорт напоминаний</translation>
    </message>
    <message>
        <source>seconds</source>
        <comment>interval&apos;s unit</comment>
        <extracomment>Read by screen readers after the interval&apos;s number: its unit, as the label after the field shows it (without that label&apos;s full stop).</extracomment>
        <translation>секунд</translation>
    </message>
    <message>
        <source>The reminders can&apos;t be spoken: %1. Speech will be tried again.</source>
        <extracomment>%1 is one of the speech service&apos;s causes (a small first letter, no full stop). Speech is tried again by itself: the reminders go on being spoken once the service answers.</extracomment>
        <translation>Напоминания не удаётся произнести: %1. Будет выполнена повторная попытка озвучивания.</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu bar title; its mnemonic must differ from the Edit menu&apos;s.</extracomment>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Add Category</source>
        <extracomment>Opens the window that makes a new category of reminders.</extracomment>
        <translation>Добавить категорию</translation>
    </message>
    <message>
        <source>Change Category</source>
        <extracomment>Opens the window that renames the selected category.</extracomment>
        <translation>Переименовать категорию</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <extracomment>Deletes the selected category with all its reminders.</extracomment>
        <translation>Удалить категорию</translation>
    </message>
    <message>
        <source>Export Reminders</source>
        <extracomment>Writes every reminder of every category to a text file, one a line.</extracomment>
        <translation>Экспортировать напоминания</translation>
    </message>
    <message>
        <source>Import Reminders...</source>
        <extracomment>Reads the lines of a text file into the selected category as new reminders.</extracomment>
        <translation>Импортировать напоминания...</translation>
    </message>
    <message>
        <source>Pause for 15 Minutes</source>
        <extracomment>Holds the spoken reminders for 15 minutes; the run then goes on.</extracomment>
        <translation>Приостановить на 15 минут</translation>
    </message>
    <message>
        <source>Pause for 1 Hour</source>
        <extracomment>Holds the spoken reminders for one hour; the run then goes on.</extracomment>
        <translation>Приостановить на 1 час</translation>
    </message>
    <message>
        <source>Open Main Window</source>
        <translation>Открыть главное окно</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>Ends the program.</extracomment>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Menu bar title (without a mnemonic, as in English).</extracomment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Go to Kestrelvane Home Page</source>
        <extracomment>Kestrelvane is the program&apos;s name: never translated.</extracomment>
        <translation>Перейти на домашнюю страницу Kestrelvane</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Help menu</comment>
        <extracomment>Opens the window with the program&apos;s name, authors and version. Say &quot;About Kestrelvane&quot; where the bare word reads oddly.</extracomment>
        <translation>О программе Kestrelvane</translation>
    </message>
    <message>
        <source>Preferences</source>
        <extracomment>The settings command; the program has none and says so.</extracomment>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>NewCategory</name>
    <message>
        <source>Make a New Category</source>
        <translation>Создать категорию</translation>
    </message>
</context>
<context>
    <name>NextReminder</name>
    <message numerus="yes">
        <source>Next reminder in %n seconds.</source>
        <extracomment>Countdown to the next spoken reminder, updated every second, also the tray icon&apos;s tooltip; %n is 0 while nothing runs. %Ln writes the number in the desktop&apos;s digits.</extracomment>
        <translation>
            <numerusform>Напоминание через %Ln секунду.</numerusform>
            <numerusform>Напоминание через %Ln секунды.</numerusform>
            <numerusform>Напоминание через %Ln секунд.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReminderList</name>
    <message>
        <source>Click here and type your reminder.</source>
        <extracomment>Stored as the new reminder&apos;s text, which the user then types over; from then on it is the user&apos;s data.</extracomment>
        <translation>Щёлкните здесь и введите напоминание.</translation>
    </message>
    <message>
        <source>Someting went wrong. New reminder not added to database. Error: %1</source>
        <extracomment>The English misspelling (Someting) is kept on purpose; translate the meaning. %1 is the reason in the database&apos;s own words.</extracomment>
        <translation>Что-то пошло не так. Новое напоминание не добавлено в базу данных. Ошибка: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your change. Error: %1</source>
        <extracomment>%1 is the reason in the database&apos;s own words.</extracomment>
        <translation>Не удалось сохранить изменение. Ошибка: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t export reminders. Error: %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason (in the system&apos;s words, or &quot;not a regular file&quot;).</extracomment>
        <translation>Не удалось экспортировать напоминания. Ошибка: %1: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t import reminders. Error: %1</source>
        <extracomment>%1 is the reason in the database&apos;s own words.</extracomment>
        <translation>Не удалось импортировать напоминания. Ошибка: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t import reminders. Error: %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason (in the system&apos;s words, or one of the import&apos;s own).</extracomment>
        <translation>Не удалось импортировать напоминания. Ошибка: %1: %2</translation>
    </message>
    <message>
        <source>No reminders to import.</source>
        <extracomment>The chosen file holds no line with text.</extracomment>
        <translation>Нет напоминаний для импорта.</translation>
    </message>
    <message>
        <source>Imported 1 reminder.</source>
        <extracomment>Exactly one reminder was imported.</extracomment>
        <translation>Импортировано 1 напоминание.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n reminders.</source>
        <extracomment>Two or more reminders were imported (one has a message of its own). %Ln writes the number in the desktop&apos;s digits.</extracomment>
        <translation>
            <numerusform>Импортировано %Ln напоминание.</numerusform>
            <numerusform>Импортировано %Ln напоминания.</numerusform>
            <numerusform>Импортировано %Ln напоминаний.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReminderModel</name>
    <message>
        <source>on</source>
        <comment>reminder switched</comment>
        <extracomment>The reminder is switched on (it is spoken); read by screen readers.</extracomment>
        <translation>включено</translation>
    </message>
    <message>
        <source>off</source>
        <comment>reminder switched</comment>
        <translation>выключено</translation>
    </message>
    <message>
        <source>On?</source>
        <extracomment>Column heading over the check boxes: is the reminder switched on (spoken) or off. Keep it short.</extracomment>
        <translation>Вкл.?</translation>
    </message>
    <message>
        <source>Order</source>
        <comment>place in the list</comment>
        <extracomment>Column heading over the reminder&apos;s place in the speaking order (1, 2, 3...). Not a trading order: avoid the word a trader uses for a buy or sell order. Keep it short.</extracomment>
        <translation>№</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Напоминание</translation>
    </message>
</context>
<context>
    <name>ReminderText</name>
    <message>
        <source>the file is not UTF-8 text</source>
        <extracomment>A reason that follows &quot;Error: &lt;file&gt;:&quot;; a small first letter, no full stop.</extracomment>
        <translation>файл не является текстом в UTF-8</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 characters, the most a reminder may have</source>
        <extracomment>A reason that follows &quot;Error: &lt;file&gt;:&quot;; a small first letter, no full stop. %1 is the line&apos;s number, %2 the most characters a reminder may have (10000); %L1 and %L2 write them in the desktop&apos;s digits.</extracomment>
        <translation>строка %L1 длиннее %L2 символов, а это предел для напоминания</translation>
    </message>
</context>
<context>
    <name>SharedMenuBar</name>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Menu bar title; its mnemonic must differ from the File menu&apos;s.</extracomment>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit menu; no two of its items share a mnemonic.</extracomment>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <extracomment>Edit menu; no two of its items share a mnemonic.</extracomment>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Edit menu; no two of its items share a mnemonic.</extracomment>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>Edit menu; no two of its items share a mnemonic.</extracomment>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>selected text</comment>
        <extracomment>Deletes the selected text of a text field (not a reminder, not a category).</extracomment>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <extracomment>Edit menu; no two of its items share a mnemonic.</extracomment>
        <translation>Выд&amp;елить всё</translation>
    </message>
</context>
<context>
    <name>SpeechdWorker</name>
    <message>
        <source>the speech service is not running and can&apos;t be started</source>
        <extracomment>Why the reminders can&apos;t be spoken; it stands for %1 in &quot;The reminders can&apos;t be spoken: %1.&quot; A small first letter, no full stop.</extracomment>
        <translation>служба речи не запущена, и запустить её не удаётся</translation>
    </message>
    <message>
        <source>the speech service can&apos;t be reached (%1)</source>
        <extracomment>%1 is the speech library&apos;s own words.</extracomment>
        <translation>служба речи недоступна (%1)</translation>
    </message>
    <message>
        <source>the speech service does not answer</source>
        <extracomment>Why the reminders can&apos;t be spoken; it stands for %1 in &quot;The reminders can&apos;t be spoken: %1.&quot; A small first letter, no full stop.</extracomment>
        <translation>служба речи не отвечает</translation>
    </message>
    <message>
        <source>the speech service did not take the text</source>
        <extracomment>Why the reminders can&apos;t be spoken; it stands for %1 in &quot;The reminders can&apos;t be spoken: %1.&quot; A small first letter, no full stop.</extracomment>
        <translation>служба речи не приняла текст</translation>
    </message>
    <message>
        <source>the connection to the speech service was lost</source>
        <extracomment>Why the reminders can&apos;t be spoken; it stands for %1 in &quot;The reminders can&apos;t be spoken: %1.&quot; A small first letter, no full stop.</extracomment>
        <translation>соединение со службой речи потеряно</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Can&apos;t access Kestrelvane.sqlite database file.</source>
        <extracomment>Kestrelvane.sqlite is the file&apos;s name: never translated.</extracomment>
        <translation>Нет доступа к файлу базы данных Kestrelvane.sqlite.</translation>
    </message>
    <message>
        <source>Can&apos;t open database file.</source>
        <extracomment>Followed by a sentence that says why.</extracomment>
        <translation>Не удаётся открыть файл базы данных.</translation>
    </message>
    <message>
        <source>Kestrelvane is already running with this database file but does not answer. Wait a moment and start it again.</source>
        <translation>Kestrelvane уже запущен с этим файлом базы данных, но не отвечает. Подождите немного и запустите его снова.</translation>
    </message>
    <message>
        <source>Can&apos;t create database file. Make sure you have the program installed in a folder where files can be created. Error: %1</source>
        <extracomment>%1 is the reason, a small first letter.</extracomment>
        <translation>Не удаётся создать файл базы данных. Убедитесь, что программа установлена в папку, в которой можно создавать файлы. Ошибка: %1</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>not a regular file</source>
        <extracomment>A reason that follows &quot;Error: &lt;file&gt;:&quot;; a small first letter, no full stop. Said of a folder, a device or a pipe chosen as the file.</extracomment>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, the most that can be imported</source>
        <extracomment>A reason that follows &quot;Error: &lt;file&gt;:&quot;; a small first letter, no full stop. %1 is the limit in megabytes (16); %L1 writes it in the desktop&apos;s digits.</extracomment>
        <translation>файл больше %L1 МБ, а это предел для импорта</translation>
    </message>
</context>
</TS>
