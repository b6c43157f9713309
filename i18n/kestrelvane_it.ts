<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>About</name>
    <message>
        <source>About Kestrelvane</source>
        <translation>Informazioni su Kestrelvane</translation>
    </message>
    <message>
        <source>by</source>
        <comment>made by</comment>
        <extracomment>A line of its own between the program&apos;s name and &quot;The Kestrelvane team&quot;: who made the program. Use what your language puts before a credit.</extracomment>
        <translation>di</translation>
    </message>
    <message>
        <source>The Kestrelvane team</source>
        <extracomment>The authors of the program.</extracomment>
        <translation>Il team di Kestrelvane</translation>
    </message>
    <message>
        <source>Your trading rules, spoken while you trade.</source>
        <extracomment>The program&apos;s one-line description.</extracomment>
        <translation>Le tue regole di trading, lette ad alta voce mentre fai trading.</translation>
    </message>
    <message>
        <source>Home page</source>
        <extracomment>Read by screen readers: what the address is.</extracomment>
        <translation>Home page</translation>
    </message>
    <message>
        <source>Version</source>
        <extracomment>Shown until the version number is known.</extracomment>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Kestrelvane keeps everything in one file beside the program.</source>
        <extracomment>Shown until the database file&apos;s path is known.</extracomment>
        <translation>Kestrelvane conserva tutto in un unico file accanto al programma.</translation>
    </message>
    <message>
        <source>Everything is kept in %1</source>
        <extracomment>%1 is the database file&apos;s path, shortened in the middle to fit.</extracomment>
        <translation>Tutto è conservato in %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>Versione: %1</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>This progam does not have any preferences.</source>
        <extracomment>The English misspelling (progam) is kept on purpose; translate the meaning.</extracomment>
        <translation>Questo programma non ha preferenze.</translation>
    </message>
</context>
<context>
    <name>CategoryDialog</name>
    <message>
        <source>Category name</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Nome della categoria</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Stores the typed category name.</extracomment>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Can&apos;t open database file.</source>
        <translation>Impossibile aprire il file di database.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save category. Error: %1</source>
        <extracomment>%1 is the reason, in the database&apos;s own words or the program&apos;s (a small first letter).</extracomment>
        <translation>Impossibile salvare la categoria. Errore: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: kestrelvane [--help | --version]</source>
        <extracomment>Keep the command and its switches as they are.</extracomment>
        <translation>Uso: kestrelvane [--help | --version]</translation>
    </message>
    <message>
        <source>Keeps your trading rules in categories and speaks the switched-on ones aloud at an interval.
Without a switch it opens its window. Started again while a copy runs on the same database,
it brings that copy&apos;s window forward instead of starting a second one.

  --help     print this help and exit
  --version  print the program&apos;s name and version and exit</source>
        <extracomment>Printed in a terminal: keep lines under 100 characters, the switches as they are and their descriptions in one column.</extracomment>
        <translation>Conserva le tue regole di trading in categorie e legge ad alta voce quelle attive a intervalli regolari.
Senza opzioni apre la sua finestra. Se avviato di nuovo mentre una copia è in esecuzione sullo
stesso database, porta in primo piano la finestra di quella copia invece di avviarne una seconda.

  --help     mostra questo aiuto ed esce
  --version  mostra il nome e la versione del programma ed esce</translation>
    </message>
    <message>
        <source>kestrelvane: unknown argument &apos;%1&apos;</source>
        <extracomment>%1 is the argument as typed; keep the command&apos;s name before the colon.</extracomment>
        <translation>kestrelvane: argomento sconosciuto «%1»</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>%1 (another program is using the database file; try again once it is done)</source>
        <extracomment>%1 is the database&apos;s own words about the lock; the bracket says what to do.</extracomment>
        <translation>%1 (un altro programma sta usando il file di database; riprova quando avrà finito)</translation>
    </message>
    <message>
        <source>The database file %1 was removed or replaced by another program. Restart Kestrelvane to use the file now at that place.</source>
        <extracomment>%1 is the database file&apos;s path.</extracomment>
        <translation>Il file di database %1 è stato rimosso o sostituito da un altro programma. Riavvia Kestrelvane per usare il file che ora si trova in quella posizione.</translation>
    </message>
    <message>
        <source>the database file is not open</source>
        <extracomment>Follows &quot;Error:&quot;; a small first letter, no full stop.</extracomment>
        <translation>il file di database non è aperto</translation>
    </message>
</context>
<context>
    <name>DatabaseFile</name>
    <message>
        <source>cannot make a file in the folder</source>
        <extracomment>Why a new database file could not be made; a small first letter. Followed by &quot;: &quot; and the system&apos;s words.</extracomment>
        <translation>impossibile creare un file nella cartella</translation>
    </message>
    <message>
        <source>another file of that name was made meanwhile</source>
        <extracomment>Why a new database file could not be made; a small first letter, no full stop.</extracomment>
        <translation>nel frattempo è stato creato un altro file con quel nome</translation>
    </message>
    <message>
        <source>cannot rename the new file into place</source>
        <extracomment>Why a new database file could not be made; a small first letter. Followed by &quot;: &quot; and the system&apos;s words.</extracomment>
        <translation>impossibile rinominare il nuovo file al suo posto</translation>
    </message>
    <message>
        <source>cannot write the new file to disk</source>
        <extracomment>Why a new database file could not be made; a small first letter. Followed by &quot;: &quot; and the system&apos;s words.</extracomment>
        <translation>impossibile scrivere il nuovo file su disco</translation>
    </message>
    <message>
        <source>It is a symbolic link to a file that does not exist.</source>
        <extracomment>Why an existing database file is refused at start; follows &quot;Can&apos;t open database file.&quot;.</extracomment>
        <translation>È un collegamento simbolico a un file che non esiste.</translation>
    </message>
    <message>
        <source>It is a symbolic link to a file that belongs to another user.</source>
        <extracomment>Why an existing database file is refused at start; follows &quot;Can&apos;t open database file.&quot;.</extracomment>
        <translation>È un collegamento simbolico a un file che appartiene a un altro utente.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <extracomment>Why an existing database file is refused at start; follows &quot;Can&apos;t open database file.&quot;.</extracomment>
        <translation>Non è un file regolare.</translation>
    </message>
    <message>
        <source>The file is not an SQLite database, or it is damaged.</source>
        <extracomment>Why an existing database file is refused at start; follows &quot;Can&apos;t open database file.&quot;.</extracomment>
        <translation>Il file non è un database SQLite oppure è danneggiato.</translation>
    </message>
    <message>
        <source>It is not a Kestrelvane database: it has no table %1.</source>
        <extracomment>%1 is a table&apos;s name.</extracomment>
        <translation>Non è un database di Kestrelvane: non ha la tabella %1.</translation>
    </message>
    <message>
        <source>It is not a Kestrelvane database: its table %1 has no column %2.</source>
        <extracomment>%1 is a table&apos;s name, %2 a column&apos;s.</extracomment>
        <translation>Non è un database di Kestrelvane: la sua tabella %1 non ha la colonna %2.</translation>
    </message>
</context>
<context>
    <name>EditCategory</name>
    <message>
        <source>Change Category</source>
        <extracomment>Title of the window that renames the selected category, as the File menu item that opens it.</extracomment>
        <translation>Rinomina categoria</translation>
    </message>
    <message>
        <source>Whoops. Something went wrong.</source>
        <translation>Ops. Qualcosa è andato storto.</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>the reminder no longer exists</source>
        <extracomment>Why a change was not stored: another program removed the reminder meanwhile. Follows &quot;Error:&quot;; a small first letter, no full stop.</extracomment>
        <translation>il promemoria non esiste più</translation>
    </message>
    <message>
        <source>the category no longer exists</source>
        <extracomment>Why a change was not stored: another program removed the category meanwhile. Follows &quot;Error:&quot;; a small first letter, no full stop.</extracomment>
        <translation>la categoria non esiste più</translation>
    </message>
</context>
<context>
    <name>Hint1</name>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Make sure your volume is turned up, and then click the &quot;Start&quot; button to see how the program works.

Type over the existing reminders with your own, or click the &quot;Add&quot; button to create another reminder.</source>
        <extracomment>Two paragraphs; quote the Start and Add buttons exactly as they are translated.</extracomment>
        <translation>Assicurati che il volume sia alzato, poi fai clic sul pulsante «Avvia» per vedere come funziona il programma.

Scrivi i tuoi promemoria al posto di quelli esistenti, oppure fai clic sul pulsante «Aggiungi» per crearne un altro.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Category List</source>
        <translation>Elenco delle categorie</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>reminder</comment>
        <extracomment>Button that adds a new reminder to the list; the Hint quotes it by name, so keep both the same.</extracomment>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add a new reminder</source>
        <translation>Aggiungi un nuovo promemoria</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>reminder</comment>
        <extracomment>Button that deletes the selected reminder (not the Edit menu&apos;s Delete, which deletes selected text).</extracomment>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>Elimina il promemoria</translation>
    </message>
    <message>
        <source>seconds.</source>
        <extracomment>End of the sentence &quot;Remind every [30] seconds.&quot;; the number is typed into the field before it, so it cannot take plural forms: prefer a form that reads right with any number, an abbreviation if need be.</extracomment>
        <translation>secondi.</translation>
    </message>
    <message>
        <source>Remind every</source>
        <extracomment>Read together with the number field and the label &quot;seconds.&quot; after it: &quot;Remind every [30] seconds.&quot; Split the sentence where your language puts the number.</extracomment>
        <translation>Ricorda ogni</translation>
    </message>
    <message>
        <source>Category</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Reminders</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Start or stop speaking the reminders</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Avvia o ferma la lettura ad alta voce dei promemoria</translation>
    </message>
    <message>
        <source>Delete the selected reminder</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Elimina il promemoria selezionato</translation>
    </message>
    <message>
        <source>Remind every how many seconds</source>
        <extracomment>Read by screen readers: what the number in the field means (the interval between spoken reminders, in seconds).</extracomment>
        <translation>Intervallo tra i promemoria in secondi</translation>
    </message>
    <message>
        <source>Countdown to the next reminder</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Conto alla rovescia fino al prossimo promemoria</translation>
    </message>
    <message>
        <source>Can&apos;t open Kestrelvane.sqlite database file.</source>
        <extracomment>Kestrelvane.sqlite is the file&apos;s name: never translated.</extracomment>
        <translation>Impossibile aprire il file di database Kestrelvane.sqlite.</translation>
    </message>
    <message>
        <source>The database file %1 is read-only. Your reminders are shown and spoken, but no change you make can be stored.</source>
        <extracomment>%1 is the database file&apos;s path.</extracomment>
        <translation>Il file di database %1 è di sola lettura. I tuoi promemoria vengono mostrati e letti ad alta voce, ma nessuna modifica che fai potrà essere salvata.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the window&apos;s position and category. Error: %1</source>
        <extracomment>The window&apos;s place on the screen (not a trading position) and the selected category. %1 is the reason in the database&apos;s own words.</extracomment>
        <translation>Impossibile salvare la posizione della finestra e la categoria. Errore: %1</translation>
    </message>
    <message>
        <source>Please select a category first.</source>
        <translation>Seleziona prima una categoria.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete %1?</source>
        <extracomment>%1 is the category&apos;s name.</extracomment>
        <translation>Vuoi davvero eliminare %1?</translation>
    </message>
    <message numerus="yes">
        <source>There are %n reminders in this category. Are you sure that you want to delete them?</source>
        <extracomment>Asked only for more than one reminder: %n is at least 2.</extracomment>
        <translation>
            <numerusform>In questa categoria c&apos;è %Ln promemoria. Vuoi davvero eliminarlo?</numerusform>
            <numerusform>In questa categoria ci sono %Ln promemoria. Vuoi davvero eliminarli?</numerusform>
        </translation>
    </message>
    <message>
        <source>Sorry, can&apos;t delete. There is a blank Category ID.</source>
        <extracomment>ID: the category&apos;s number in the database.</extracomment>
        <translation>Spiacenti, impossibile eliminare. L&apos;ID della categoria è vuoto.</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete the category. Error: %1</source>
        <extracomment>%1 is the reason in the database&apos;s own words.</extracomment>
        <translation>Impossibile eliminare la categoria. Errore: %1</translation>
    </message>
    <message>
        <source>No reminders. Please add some.</source>
        <translation>Nessun promemoria. Aggiungine qualcuno.</translation>
    </message>
    <message>
        <source>All of your reminders are switched off. Please turn on at least one of them.</source>
        <translation>Tutti i tuoi promemoria sono disattivati. Attivane almeno uno.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your reminders. Error: %1</source>
        <extracomment>%1 is the reason in the database&apos;s own words.</extracomment>
        <translation>Impossibile leggere i tuoi promemoria. Errore: %1</translation>
    </message>
    <message>
        <source>Please enter a number &lt; 999.</source>
        <extracomment>About the interval field: the number of seconds must be below 999.</extracomment>
        <translation>Inserisci un numero &lt; 999.</translation>
    </message>
    <message>
        <source>Please enter a number &gt; 0.</source>
        <extracomment>About the interval field: the number of seconds must be above 0.</extracomment>
        <translation>Inserisci un numero &gt; 0.</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>speaking</comment>
        <extracomment>The Start button&apos;s caption while the reminders are being spoken.</extracomment>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>speaking</comment>
        <extracomment>Button that starts speaking the switched-on reminders at the interval; the Hint quotes it by name, so keep both the same.</extracomment>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your change. Error: %1</source>
        <extracomment>%1 is the reason in the database&apos;s own words.</extracomment>
        <translation>Impossibile salvare la modifica. Errore: %1</translation>
    </message>
    <message>
        <source>Please click on a reminder first.</source>
        <translation>Fai prima clic su un promemoria.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete &apos;%1...&apos; ?</source>
        <extracomment>%1 is the first 20 characters of the reminder&apos;s text; the dots say it may go on.</extracomment>
        <translation>Vuoi davvero eliminare «%1...»?</translation>
    </message>
    <message>
        <source>Sorry, can&apos;t delete. There is a blank Reminder ID.</source>
        <extracomment>ID: the reminder&apos;s number in the database.</extracomment>
        <translation>Spiacenti, impossibile eliminare. L&apos;ID del promemoria è vuoto.</translation>
    </message>
    <message>
        <source>No reminders to export.</source>
        <translation>Nessun promemoria da esportare.</translation>
    </message>
    <message>
        <source>Export Reminders</source>
        <extracomment>Title of the dialog that chooses the file the reminders are written to.</extracomment>
        <translation>Esporta promemoria</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <extracomment>File type filters: keep the patterns in brackets and the ;; between them.</extracomment>
        <translation>File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Import Reminders</source>
        <translation>Importa promemoria</translation>
    </message>
    <message>
        <source>seconds</source>
        <comment>interval&apos;s unit</comment>
        <extracomment>Read by screen readers after the interval&apos;s number: its unit, as the label after the field shows it (without that label&apos;s full stop).</extracomment>
        <translation>secondi</translation>
    </message>
    <message>
        <source>The reminders can&apos;t be spoken: %1. Speech will be tried again.</source>
        <extracomment>%1 is one of the speech service&apos;s causes (a small first letter, no full stop). Speech is tried again by itself: the reminders go on being spoken once the service answers.</extracomment>
        <translation>I promemoria non possono essere letti ad alta voce: %1. La lettura ad alta voce verrà ritentata.</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu bar title; its mnemonic must differ from the Edit menu&apos;s.</extracomment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Add Category</source>
        <extracomment>Opens the window that makes a new category of reminders.</extracomment>
        <translation>Aggiungi categoria</translation>
    </message>
    <message>
        <source>Change Category</source>
        <extracomment>Opens the window that renames the selected category.</extracomment>
        <translation>Rinomina categoria</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <extracomment>Deletes the selected category with all its reminders.</extracomment>
        <translation>Elimina categoria</translation>
    </message>
    <message>
        <source>Export Reminders</source>
        <extracomment>Writes every reminder of every category to a text file, one a line.</extracomment>
        <translation>Esporta promemoria</translation>
    </message>
    <message>
        <source>Import Reminders...</source>
        <extracomment>Reads the lines of a text file into the selected category as new reminders.</extracomment>
        <translation>Importa promemoria...</translation>
    </message>
    <message>
        <source>Pause for 15 Minutes</source>
        <extracomment>Holds the spoken reminders for 15 minutes; the run then goes on.</extracomment>
        <translation>Metti in pausa per 15 minuti</translation>
    </message>
    <message>
        <source>Pause for 1 Hour</source>
        <extracomment>Holds the spoken reminders for one hour; the run then goes on.</extracomment>
        <translation>Metti in pausa per 1 ora</translation>
    </message>
    <message>
        <source>Open Main Window</source>
        <translation>Apri la finestra principale</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>Ends the program.</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Menu bar title (without a mnemonic, as in English).</extracomment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Go to Kestrelvane Home Page</source>
        <extracomment>Kestrelvane is the program&apos;s name: never translated.</extracomment>
        <translation>Vai alla home page di Kestrelvane</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Help menu</comment>
        <extracomment>Opens the window with the program&apos;s name, authors and version. Say &quot;About Kestrelvane&quot; where the bare word reads oddly.</extracomment>
        <translation>Informazioni su Kestrelvane</translation>
    </message>
    <message>
        <source>Preferences</source>
        <extracomment>The settings command; the program has none and says so.</extracomment>
        <translation>Preferenze</translation>
    </message>
</context>
<context>
    <name>NewCategory</name>
    <message>
        <source>Make a New Category</source>
        <translation>Crea una nuova categoria</translation>
    </message>
</context>
<context>
    <name>NextReminder</name>
    <message numerus="yes">
        <source>Next reminder in %n seconds.</source>
        <extracomment>Countdown to the next spoken reminder, updated every second, also the tray icon&apos;s tooltip; %n is 0 while nothing runs. %Ln writes the number in the desktop&apos;s digits.</extracomment>
        <translation>
            <numerusform>Prossimo promemoria tra %Ln secondo.</numerusform>
            <numerusform>Prossimo promemoria tra %Ln secondi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReminderList</name>
    <message>
        <source>Click here and type your reminder.</source>
        <extracomment>Stored as the new reminder&apos;s text, which the user then types over; from then on it is the user&apos;s data.</extracomment>
        <translation>Fai clic qui e scrivi il tuo promemoria.</translation>
    </message>
    <message>
        <source>Someting went wrong. New reminder not added to database. Error: %1</source>
        <extracomment>The English misspelling (Someting) is kept on purpose; translate the meaning. %1 is the reason in the database&apos;s own words.</extracomment>
        <translation>Qualcosa è andato storto. Il nuovo promemoria non è stato aggiunto al database. Errore: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your change. Error: %1</source>
        <extracomment>%1 is the reason in the database&apos;s own words.</extracomment>
        <translation>Impossibile salvare la modifica. Errore: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t export reminders. Error: %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason (in the system&apos;s words, or &quot;not a regular file&quot;).</extracomment>
        <translation>Impossibile esportare i promemoria. Errore: %1: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t import reminders. Error: %1</source>
        <extracomment>%1 is the reason in the database&apos;s own words.</extracomment>
        <translation>Impossibile importare i promemoria. Errore: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t import reminders. Error: %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason (in the system&apos;s words, or one of the import&apos;s own).</extracomment>
        <translation>Impossibile importare i promemoria. Errore: %1: %2</translation>
    </message>
    <message>
        <source>No reminders to import.</source>
        <extracomment>The chosen file holds no line with text.</extracomment>
        <translation>Nessun promemoria da importare.</translation>
    </message>
    <message>
        <source>Imported 1 reminder.</source>
        <extracomment>Exactly one reminder was imported.</extracomment>
        <translation>Importato 1 promemoria.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n reminders.</source>
        <extracomment>Two or more reminders were imported (one has a message of its own). %Ln writes the number in the desktop&apos;s digits.</extracomment>
        <translation>
            <numerusform>Importato %Ln promemoria.</numerusform>
            <numerusform>Importati %Ln promemoria.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReminderModel</name>
    <message>
        <source>on</source>
        <comment>reminder switched</comment>
        <extracomment>The reminder is switched on (it is spoken); read by screen readers.</extracomment>
        <translation>attivo</translation>
    </message>
    <message>
        <source>off</source>
        <comment>reminder switched</comment>
        <translation>disattivo</translation>
    </message>
    <message>
        <source>On?</source>
        <extracomment>Column heading over the check boxes: is the reminder switched on (spoken) or off. Keep it short.</extracomment>
        <translation>Attivo?</translation>
    </message>
    <message>
        <source>Order</source>
        <comment>place in the list</comment>
        <extracomment>Column heading over the reminder&apos;s place in the speaking order (1, 2, 3...). Not a trading order: avoid the word a trader uses for a buy or sell order. Keep it short.</extracomment>
        <translation>N.</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Promemoria</translation>
    </message>
</context>
<context>
    <name>ReminderText</name>
    <message>
        <source>the file is not UTF-8 text</source>
        <extracomment>A reason that follows &quot;Error: &lt;file&gt;:&quot;; a small first letter, no full stop.</extracomment>
        <translation>il file non è testo UTF-8</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 characters, the most a reminder may have</source>
        <extracomment>A reason that follows &quot;Error: &lt;file&gt;:&quot;; a small first letter, no full stop. %1 is the line&apos;s number, %2 the most characters a reminder may have (10000); %L1 and %L2 write them in the desktop&apos;s digits.</extracomment>
        <translation>la riga %L1 supera i %L2 caratteri, il massimo consentito per un promemoria</translation>
    </message>
</context>
<context>
    <name>SharedMenuBar</name>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Menu bar title; its mnemonic must differ from the File menu&apos;s.</extracomment>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit menu; no two of its items share a mnemonic.</extracomment>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <extracomment>Edit menu; no two of its items share a mnemonic.</extracomment>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Edit menu; no two of its items share a mnemonic.</extracomment>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>Edit menu; no two of its items share a mnemonic.</extracomment>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>selected text</comment>
        <extracomment>Deletes the selected text of a text field (not a reminder, not a category).</extracomment>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <extracomment>Edit menu; no two of its items share a mnemonic.</extracomment>
        <translation>Seleziona t&amp;utto</translation>
    </message>
</context>
<context>
    <name>SpeechdWorker</name>
    <message>
        <source>the speech service is not running and can&apos;t be started</source>
        <extracomment>Why the reminders can&apos;t be spoken; it stands for %1 in &quot;The reminders can&apos;t be spoken: %1.&quot; A small first letter, no full stop.</extracomment>
        <translation>il servizio vocale non è in esecuzione e non può essere avviato</translation>
    </message>
    <message>
        <source>the speech service can&apos;t be reached (%1)</source>
        <extracomment>%1 is the speech library&apos;s own words.</extracomment>
        <translation>il servizio vocale non è raggiungibile (%1)</translation>
    </message>
    <message>
        <source>the speech service does not answer</source>
        <extracomment>Why the reminders can&apos;t be spoken; it stands for %1 in &quot;The reminders can&apos;t be spoken: %1.&quot; A small first letter, no full stop.</extracomment>
        <translation>il servizio vocale non risponde</translation>
    </message>
    <message>
        <source>the speech service did not take the text</source>
        <extracomment>Why the reminders can&apos;t be spoken; it stands for %1 in &quot;The reminders can&apos;t be spoken: %1.&quot; A small first letter, no full stop.</extracomment>
        <translation>il servizio vocale non ha accettato il testo</translation>
    </message>
    <message>
        <source>the connection to the speech service was lost</source>
        <extracomment>Why the reminders can&apos;t be spoken; it stands for %1 in &quot;The reminders can&apos;t be spoken: %1.&quot; A small first letter, no full stop.</extracomment>
        <translation>la connessione al servizio vocale si è interrotta</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Can&apos;t access Kestrelvane.sqlite database file.</source>
        <extracomment>Kestrelvane.sqlite is the file&apos;s name: never translated.</extracomment>
        <translation>Impossibile accedere al file di database Kestrelvane.sqlite.</translation>
    </message>
    <message>
        <source>Can&apos;t open database file.</source>
        <extracomment>Followed by a sentence that says why.</extracomment>
        <translation>Impossibile aprire il file di database.</translation>
    </message>
    <message>
        <source>Kestrelvane is already running with this database file but does not answer. Wait a moment and start it again.</source>
        <translation>Kestrelvane è già in esecuzione con questo file di database ma non risponde. Attendi un momento e avvialo di nuovo.</translation>
    </message>
    <message>
        <source>Can&apos;t create database file. Make sure you have the program installed in a folder where files can be created. Error: %1</source>
        <extracomment>%1 is the reason, a small first letter.</extracomment>
        <translation>Impossibile creare il file di database. Assicurati che il programma sia installato in una cartella in cui è possibile creare file. Errore: %1</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>not a regular file</source>
        <extracomment>A reason that follows &quot;Error: &lt;file&gt;:&quot;; a small first letter, no full stop. Said of a folder, a device or a pipe chosen as the file.</extracomment>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, the most that can be imported</source>
        <extracomment>A reason that follows &quot;Error: &lt;file&gt;:&quot;; a small first letter, no full stop. %1 is the limit in megabytes (16); %L1 writes it in the desktop&apos;s digits.</extracomment>
        <translation>il file supera %L1 MB, il massimo importabile</translation>
    </message>
</context>
</TS>
