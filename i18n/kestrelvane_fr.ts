<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>About Kestrelvane</source>
        <translation>À propos de Kestrelvane</translation>
    </message>
    <message>
        <source>by</source>
        <comment>made by</comment>
        <extracomment>A line of its own between the program&apos;s name and &quot;The Kestrelvane team&quot;: who made the program. Use what your language puts before a credit.</extracomment>
        <translation>par</translation>
    </message>
    <message>
        <source>The Kestrelvane team</source>
        <extracomment>The authors of the program.</extracomment>
        <translation>L&apos;équipe Kestrelvane</translation>
    </message>
    <message>
        <source>Your trading rules, spoken while you trade.</source>
        <extracomment>The program&apos;s one-line description.</extracomment>
        <translation>Vos règles de trading, lues à voix haute pendant que vous tradez.</translation>
    </message>
    <message>
        <source>Home page</source>
        <extracomment>Read by screen readers: what the address is.</extracomment>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>Version</source>
        <extracomment>Shown until the version number is known.</extracomment>
        <translation>Version</translation>
    </message>
    <message>
        <source>Kestrelvane keeps everything in one file beside the program.</source>
        <extracomment>Shown until the database file&apos;s path is known.</extracomment>
        <translation>Kestrelvane conserve tout dans un seul fichier, à côté du programme.</translation>
    </message>
    <message>
        <source>Everything is kept in %1</source>
        <extracomment>%1 is the database file&apos;s path, shortened in the middle to fit.</extracomment>
        <translation>Tout est conservé dans %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>Version&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>This progam does not have any preferences.</source>
        <extracomment>The English misspelling (progam) is kept on purpose; translate the meaning.</extracomment>
        <translation>Ce programme n&apos;a pas de préférences.</translation>
    </message>
</context>
<context>
    <name>CategoryDialog</name>
    <message>
        <source>Category name</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Nom de la catégorie</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Stores the typed category name.</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Can&apos;t open database file.</source>
        <translation>Impossible d&apos;ouvrir le fichier de base de données.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save category. Error: %1</source>
        <extracomment>%1 is the reason, in the database&apos;s own words or the program&apos;s (a small first letter).</extracomment>
        <translation>Impossible d&apos;enregistrer la catégorie. Erreur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: kestrelvane [--help | --version]</source>
        <extracomment>Keep the command and its switches as they are.</extracomment>
        <translation>Utilisation&#xa0;: kestrelvane [--help | --version]</translation>
    </message>
    <message>
        <source>Keeps your trading rules in categories and speaks the switched-on ones aloud at an interval.
Without a switch it opens its window. Started again while a copy runs on the same database,
it brings that copy&apos;s window forward instead of starting a second one.

  --help     print this help and exit
  --version  print the program&apos;s name and version and exit</source>
        <extracomment>Printed in a terminal: keep lines under 100 characters, the switches as they are and their descriptions in one column.</extracomment>
        <translation>Range vos règles de trading par catégories et lit à voix haute celles qui sont activées, à intervalle fixe.
Sans option, il ouvre sa fenêtre. Relancé alors qu&apos;une copie tourne sur la même base de données,
il met la fenêtre de cette copie au premier plan au lieu d&apos;en démarrer une seconde.

  --help     afficher cette aide et quitter
  --version  afficher le nom et la version du programme et quitter</translation>
    </message>
    <message>
        <source>kestrelvane: unknown argument &apos;%1&apos;</source>
        <extracomment>%1 is the argument as typed; keep the command&apos;s name before the colon.</extracomment>
        <translation>kestrelvane&#xa0;: argument inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>%1 (another program is using the database file; try again once it is done)</source>
        <extracomment>%1 is the database&apos;s own words about the lock; the bracket says what to do.</extracomment>
        <translation>%1 (un autre programme utilise le fichier de base de données&#xa0;; réessayez quand il aura terminé)</translation>
    </message>
    <message>
        <source>The database file %1 was removed or replaced by another program. Restart Kestrelvane to use the file now at that place.</source>
        <extracomment>%1 is the database file&apos;s path.</extracomment>
        <translation>Le fichier de base de données %1 a été supprimé ou remplacé par un autre programme. Redémarrez Kestrelvane pour utiliser le fichier qui s&apos;y trouve désormais.</translation>
    </message>
    <message>
        <source>the database file is not open</source>
        <extracomment>Follows &quot;Error:&quot;; a small first letter, no full stop.</extracomment>
        <translation>le fichier de base de données n&apos;est pas ouvert</translation>
    </message>
</context>
<context>
    <name>DatabaseFile</name>
    <message>
        <source>cannot make a file in the folder</source>
        <extracomment>Why a new database file could not be made; a small first letter. Followed by &quot;: &quot; and the system&apos;s words.</extracomment>
        <translation>impossible de créer un fichier dans le dossier</translation>
    </message>
    <message>
        <source>another file of that name was made meanwhile</source>
        <extracomment>Why a new database file could not be made; a small first letter, no full stop.</extracomment>
        <translation>un autre fichier de ce nom a été créé entre-temps</translation>
    </message>
    <message>
        <source>cannot rename the new file into place</source>
        <extracomment>Why a new database file could not be made; a small first letter. Followed by &quot;: &quot; and the system&apos;s words.</extracomment>
        <translation>impossible de renommer le nouveau fichier à son emplacement</translation>
    </message>
    <message>
        <source>cannot write the new file to disk</source>
        <extracomment>Why a new database file could not be made; a small first letter. Followed by &quot;: &quot; and the system&apos;s words.</extracomment>
        <translation>impossible d&apos;écrire le nouveau fichier sur le disque</translation>
    </message>
    <message>
        <source>It is a symbolic link to a file that does not exist.</source>
        <extracomment>Why an existing database file is refused at start; follows &quot;Can&apos;t open database file.&quot;.</extracomment>
        <translation>C&apos;est un lien symbolique vers un fichier qui n&apos;existe pas.</translation>
    </message>
    <message>
        <source>It is a symbolic link to a file that belongs to another user.</source>
        <extracomment>Why an existing database file is refused at start; follows &quot;Can&apos;t open database file.&quot;.</extracomment>
        <translation>C&apos;est un lien symbolique vers un fichier qui appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <extracomment>Why an existing database file is refused at start; follows &quot;Can&apos;t open database file.&quot;.</extracomment>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file is not an SQLite database, or it is damaged.</source>
        <extracomment>Why an existing database file is refused at start; follows &quot;Can&apos;t open database file.&quot;.</extracomment>
        <translation>Le fichier n&apos;est pas une base de données SQLite, ou il est endommagé.</translation>
    </message>
    <message>
        <source>It is not a Kestrelvane database: it has no table %1.</source>
        <extracomment>%1 is a table&apos;s name.</extracomment>
        <translation>Ce n&apos;est pas une base de données Kestrelvane&#xa0;: elle n&apos;a pas de table %1.</translation>
    </message>
    <message>
        <source>It is not a Kestrelvane database: its table %1 has no column %2.</source>
        <extracomment>%1 is a table&apos;s name, %2 a column&apos;s.</extracomment>
        <translation>Ce n&apos;est pas une base de données Kestrelvane&#xa0;: sa table %1 n&apos;a pas de colonne %2.</translation>
    </message>
</context>
<context>
    <name>EditCategory</name>
    <message>
        <source>Change Category</source>
        <extracomment>Title of the window that renames the selected category, as the File menu item that opens it.</extracomment>
        <translation>Renommer la catégorie</translation>
    </message>
    <message>
        <source>Whoops. Something went wrong.</source>
        <translation>Oups. Une erreur s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>the reminder no longer exists</source>
        <extracomment>Why a change was not stored: another program removed the reminder meanwhile. Follows &quot;Error:&quot;; a small first letter, no full stop.</extracomment>
        <translation>le rappel n&apos;existe plus</translation>
    </message>
    <message>
        <source>the category no longer exists</source>
        <extracomment>Why a change was not stored: another program removed the category meanwhile. Follows &quot;Error:&quot;; a small first letter, no full stop.</extracomment>
        <translation>la catégorie n&apos;existe plus</translation>
    </message>
</context>
<context>
    <name>Hint1</name>
    <message>
        <source>Hint</source>
        <translation>Astuce</translation>
    </message>
    <message>
        <source>Make sure your volume is turned up, and then click the &quot;Start&quot; button to see how the program works.

Type over the existing reminders with your own, or click the &quot;Add&quot; button to create another reminder.</source>
        <extracomment>Two paragraphs; quote the Start and Add buttons exactly as they are translated.</extracomment>
        <translation>Vérifiez que le volume est monté, puis cliquez sur le bouton «&#xa0;Démarrer&#xa0;» pour voir comment le programme fonctionne.

Remplacez les rappels existants par les vôtres en tapant par-dessus, ou cliquez sur le bouton «&#xa0;Ajouter&#xa0;» pour créer un autre rappel.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Category List</source>
        <translation>Liste des catégories</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>reminder</comment>
        <extracomment>Button that adds a new reminder to the list; the Hint quotes it by name, so keep both the same.</extracomment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add a new reminder</source>
        <translation>Ajouter un nouveau rappel</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>reminder</comment>
        <extracomment>Button that deletes the selected reminder (not the Edit menu&apos;s Delete, which deletes selected text).</extracomment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>Supprimer le rappel</translation>
    </message>
    <message>
        <source>seconds.</source>
        <extracomment>End of the sentence &quot;Remind every [30] seconds.&quot;; the number is typed into the field before it, so it cannot take plural forms: prefer a form that reads right with any number, an abbreviation if need be.</extracomment>
        <translation>secondes.</translation>
    </message>
    <message>
        <source>Remind every</source>
        <extracomment>Read together with the number field and the label &quot;seconds.&quot; after it: &quot;Remind every [30] seconds.&quot; Split the sentence where your language puts the number.</extracomment>
        <translation>Rappeler toutes les</translation>
    </message>
    <message>
        <source>Category</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Reminders</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Start or stop speaking the reminders</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Démarrer ou arrêter la lecture à voix haute des rappels</translation>
    </message>
    <message>
        <source>Delete the selected reminder</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Supprimer le rappel sélectionné</translation>
    </message>
    <message>
        <source>Remind every how many seconds</source>
        <extracomment>Read by screen readers: what the number in the field means (the interval between spoken reminders, in seconds).</extracomment>
        <translation>Intervalle des rappels en secondes</translation>
    </message>
    <message>
        <source>Countdown to the next reminder</source>
        <extracomment>Read by screen readers.</extracomment>
        <translation>Compte à rebours jusqu&apos;au prochain rappel</translation>
    </message>
    <message>
        <source>Can&apos;t open Kestrelvane.sqlite database file.</source>
        <extracomment>Kestrelvane.sqlite is the file&apos;s name: never translated.</extracomment>
        <translation>Impossible d&apos;ouvrir le fichier de base de données Kestrelvane.sqlite.</translation>
    </message>
    <message>
        <source>The database file %1 is read-only. Your reminders are shown and spoken, but no change you make can be stored.</source>
        <extracomment>%1 is the database file&apos;s path.</extracomment>
        <translation>Le fichier de base de données %1 est en lecture seule. Vos rappels sont affichés et lus à voix haute, mais aucune de vos modifications ne pourra être enregistrée.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the window&apos;s position and category. Error: %1</source>
        <extracomment>The window&apos;s place on the screen (not a trading position) and the selected category. %1 is the reason in the database&apos;s own words.</extracomment>
        <translation>Impossible d&apos;enregistrer la position de la fenêtre et la catégorie. Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Please select a category first.</source>
        <translation>Veuillez d&apos;abord sélectionner une catégorie.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete %1?</source>
        <extracomment>%1 is the category&apos;s name.</extracomment>
        <translation>Voulez-vous vraiment supprimer %1&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>There are %n reminders in this category. Are you sure that you want to delete them?</source>
        <extracomment>Asked only for more than one reminder: %n is at least 2.</extracomment>
        <translation>
            <numerusform>Cette catégorie contient %Ln rappel. Voulez-vous vraiment le supprimer&#xa0;?</numerusform>
            <numerusform>Cette catégorie contient %Ln rappels. Voulez-vous vraiment les supprimer&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Sorry, can&apos;t delete. There is a blank Category ID.</source>
        <extracomment>ID: the category&apos;s number in the database.</extracomment>
        <translation>Désolé, suppression impossible. L&apos;identifiant de la catégorie est vide.</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete the category. Error: %1</source>
        <extracomment>%1 is the reason in the database&apos;s own words.</extracomment>
        <translation>Impossible de supprimer la catégorie. Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>No reminders. Please add some.</source>
        <translation>Aucun rappel. Veuillez en ajouter.</translation>
    </message>
    <message>
        <source>All of your reminders are switched off. Please turn on at least one of them.</source>
        <translation>Tous vos rappels sont désactivés. Veuillez en activer au moins un.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your reminders. Error: %1</source>
        <extracomment>%1 is the reason in the database&apos;s own words.</extracomment>
        <translation>Impossible de lire vos rappels. Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Please enter a number &lt; 999.</source>
        <extracomment>About the interval field: the number of seconds must be below 999.</extracomment>
        <translation>Veuillez saisir un nombre &lt; 999.</translation>
    </message>
    <message>
        <source>Please enter a number &gt; 0.</source>
        <extracomment>About the interval field: the number of seconds must be above 0.</extracomment>
        <translation>Veuillez saisir un nombre &gt; 0.</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>speaking</comment>
        <extracomment>The Start button&apos;s caption while the reminders are being spoken.</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>speaking</comment>
        <extracomment>Button that starts speaking the switched-on reminders at the interval; the Hint quotes it by name, so keep both the same.</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your change. Error: %1</source>
        <extracomment>%1 is the reason in the database&apos;s own words.</extracomment>
        <translation>Impossible d&apos;enregistrer votre modification. Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Please click on a reminder first.</source>
        <translation>Veuillez d&apos;abord cliquer sur un rappel.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete &apos;%1...&apos; ?</source>
        <extracomment>%1 is the first 20 characters of the reminder&apos;s text; the dots say it may go on.</extracomment>
        <translation>Voulez-vous vraiment supprimer «&#xa0;%1...&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Sorry, can&apos;t delete. There is a blank Reminder ID.</source>
        <extracomment>ID: the reminder&apos;s number in the database.</extracomment>
        <translation>Désolé, suppression impossible. L&apos;identifiant du rappel est vide.</translation>
    </message>
    <message>
        <source>No reminders to export.</source>
        <translation>Aucun rappel à exporter.</translation>
    </message>
    <message>
        <source>Export Reminders</source>
        <extracomment>Title of the dialog that chooses the file the reminders are written to.</extracomment>
        <translation>Exporter les rappels</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <extracomment>File type filters: keep the patterns in brackets and the ;; between them.</extracomment>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Import Reminders</source>
        <translation>Importer des rappels</translation>
    </message>
    <message>
        <source>seconds</source>
        <comment>interval&apos;s unit</comment>
        <extracomment>Read by screen readers after the interval&apos;s number: its unit, as the label after the field shows it (without that label&apos;s full stop).</extracomment>
        <translation>secondes</translation>
    </message>
    <message>
        <source>The reminders can&apos;t be spoken: %1. Speech will be tried again.</source>
        <extracomment>%1 is one of the speech service&apos;s causes (a small first letter, no full stop). Speech is tried again by itself: the reminders go on being spoken once the service answers.</extracomment>
        <translation>Les rappels ne peuvent pas être lus à voix haute : %1. La lecture à voix haute sera réessayée.</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu bar title; its mnemonic must differ from the Edit menu&apos;s.</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Add Category</source>
        <extracomment>Opens the window that makes a new category of reminders.</extracomment>
        <translation>Ajouter une catégorie</translation>
    </message>
    <message>
        <source>Change Category</source>
        <extracomment>Opens the window that renames the selected category.</extracomment>
        <translation>Renommer la catégorie</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <extracomment>Deletes the selected category with all its reminders.</extracomment>
        <translation>Supprimer la catégorie</translation>
    </message>
    <message>
        <source>Export Reminders</source>
        <extracomment>Writes every reminder of every category to a text file, one a line.</extracomment>
        <translation>Exporter les rappels</translation>
    </message>
    <message>
        <source>Import Reminders...</source>
        <extracomment>Reads the lines of a text file into the selected category as new reminders.</extracomment>
        <translation>Importer des rappels...</translation>
    </message>
    <message>
        <source>Pause for 15 Minutes</source>
        <extracomment>Holds the spoken reminders for 15 minutes; the run then goes on.</extracomment>
        <translation>Faire une pause de 15 minutes</translation>
    </message>
    <message>
        <source>Pause for 1 Hour</source>
        <extracomment>Holds the spoken reminders for one hour; the run then goes on.</extracomment>
        <translation>Faire une pause d&apos;une heure</translation>
    </message>
    <message>
        <source>Open Main Window</source>
        <translation>Ouvrir la fenêtre principale</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>Ends the program.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Menu bar title (without a mnemonic, as in English).</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Go to Kestrelvane Home Page</source>
        <extracomment>Kestrelvane is the program&apos;s name: never translated.</extracomment>
        <translation>Aller à la page d&apos;accueil de Kestrelvane</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Help menu</comment>
        <extracomment>Opens the window with the program&apos;s name, authors and version. Say &quot;About Kestrelvane&quot; where the bare word reads oddly.</extracomment>
        <translation>À propos de Kestrelvane</translation>
    </message>
    <message>
        <source>Preferences</source>
        <extracomment>The settings command; the program has none and says so.</extracomment>
        <translation>Préférences</translation>
    </message>
</context>
<context>
    <name>NewCategory</name>
    <message>
        <source>Make a New Category</source>
        <translation>Créer une catégorie</translation>
    </message>
</context>
<context>
    <name>NextReminder</name>
    <message numerus="yes">
        <source>Next reminder in %n seconds.</source>
        <extracomment>Countdown to the next spoken reminder, updated every second, also the tray icon&apos;s tooltip; %n is 0 while nothing runs. %Ln writes the number in the desktop&apos;s digits.</extracomment>
        <translation>
            <numerusform>Prochain rappel dans %Ln seconde.</numerusform>
            <numerusform>Prochain rappel dans %Ln secondes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReminderList</name>
    <message>
        <source>Click here and type your reminder.</source>
        <extracomment>Stored as the new reminder&apos;s text, which the user then types over; from then on it is the user&apos;s data.</extracomment>
        <translation>Cliquez ici et saisissez votre rappel.</translation>
    </message>
    <message>
        <source>Someting went wrong. New reminder not added to database. Error: %1</source>
        <extracomment>The English misspelling (Someting) is kept on purpose; translate the meaning. %1 is the reason in the database&apos;s own words.</extracomment>
        <translation>Une erreur s&apos;est produite. Le nouveau rappel n&apos;a pas été ajouté à la base de données. Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your change. Error: %1</source>
        <extracomment>%1 is the reason in the database&apos;s own words.</extracomment>
        <translation>Impossible d&apos;enregistrer votre modification. Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t export reminders. Error: %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason (in the system&apos;s words, or &quot;not a regular file&quot;).</extracomment>
        <translation>Impossible d&apos;exporter les rappels. Erreur&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t import reminders. Error: %1</source>
        <extracomment>%1 is the reason in the database&apos;s own words.</extracomment>
        <translation>Impossible d&apos;importer les rappels. Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t import reminders. Error: %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason (in the system&apos;s words, or one of the import&apos;s own).</extracomment>
        <translation>Impossible d&apos;importer les rappels. Erreur&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No reminders to import.</source>
        <extracomment>The chosen file holds no line with text.</extracomment>
        <translation>Aucun rappel à importer.</translation>
    </message>
    <message>
        <source>Imported 1 reminder.</source>
        <extracomment>Exactly one reminder was imported.</extracomment>
        <translation>1 rappel importé.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n reminders.</source>
        <extracomment>Two or more reminders were imported (one has a message of its own). %Ln writes the number in the desktop&apos;s digits.</extracomment>
        <translation>
            <numerusform>%Ln rappel importé.</numerusform>
            <numerusform>%Ln rappels importés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReminderModel</name>
    <message>
        <source>on</source>
        <comment>reminder switched</comment>
        <extracomment>The reminder is switched on (it is spoken); read by screen readers.</extracomment>
        <translation>activé</translation>
    </message>
    <message>
        <source>off</source>
        <comment>reminder switched</comment>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>On?</source>
        <extracomment>Column heading over the check boxes: is the reminder switched on (spoken) or off. Keep it short.</extracomment>
        <translation>Actif&#xa0;?</translation>
    </message>
    <message>
        <source>Order</source>
        <comment>place in the list</comment>
        <extracomment>Column heading over the reminder&apos;s place in the speaking order (1, 2, 3...). Not a trading order: avoid the word a trader uses for a buy or sell order. Keep it short.</extracomment>
        <translation>N°</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
</context>
<context>
    <name>ReminderText</name>
    <message>
        <source>the file is not UTF-8 text</source>
        <extracomment>A reason that follows &quot;Error: &lt;file&gt;:&quot;; a small first letter, no full stop.</extracomment>
        <translation>le fichier n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 characters, the most a reminder may have</source>
        <extracomment>A reason that follows &quot;Error: &lt;file&gt;:&quot;; a small first letter, no full stop. %1 is the line&apos;s number, %2 the most characters a reminder may have (10000); %L1 and %L2 write them in the desktop&apos;s digits.</extracomment>
        <translation>la ligne %L1 dépasse %L2 caractères, le maximum pour un rappel</translation>
    </message>
</context>
<context>
    <name>SharedMenuBar</name>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Menu bar title; its mnemonic must differ from the File menu&apos;s.</extracomment>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit menu; no two of its items share a mnemonic.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <extracomment>Edit menu; no two of its items share a mnemonic.</extracomment>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Edit menu; no two of its items share a mnemonic.</extracomment>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>Edit menu; no two of its items share a mnemonic.</extracomment>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>selected text</comment>
        <extracomment>Deletes the selected text of a text field (not a reminder, not a category).</extracomment>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <extracomment>Edit menu; no two of its items share a mnemonic.</extracomment>
        <translation>&amp;Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>SpeechdWorker</name>
    <message>
        <source>the speech service is not running and can&apos;t be started</source>
        <extracomment>Why the reminders can&apos;t be spoken; it stands for %1 in &quot;The reminders can&apos;t be spoken: %1.&quot; A small first letter, no full stop.</extracomment>
        <translation>le service vocal n&apos;est pas lancé et ne peut pas être démarré</translation>
    </message>
    <message>
        <source>the speech service can&apos;t be reached (%1)</source>
        <extracomment>%1 is the speech library&apos;s own words.</extracomment>
        <translation>le service vocal est injoignable (%1)</translation>
    </message>
    <message>
        <source>the speech service does not answer</source>
        <extracomment>Why the reminders can&apos;t be spoken; it stands for %1 in &quot;The reminders can&apos;t be spoken: %1.&quot; A small first letter, no full stop.</extracomment>
        <translation>le service vocal ne répond pas</translation>
    </message>
    <message>
        <source>the speech service did not take the text</source>
        <extracomment>Why the reminders can&apos;t be spoken; it stands for %1 in &quot;The reminders can&apos;t be spoken: %1.&quot; A small first letter, no full stop.</extracomment>
        <translation>le service vocal n&apos;a pas accepté le texte</translation>
    </message>
    <message>
        <source>the connection to the speech service was lost</source>
        <extracomment>Why the reminders can&apos;t be spoken; it stands for %1 in &quot;The reminders can&apos;t be spoken: %1.&quot; A small first letter, no full stop.</extracomment>
        <translation>la connexion au service vocal a été perdue</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Can&apos;t access Kestrelvane.sqlite database file.</source>
        <extracomment>Kestrelvane.sqlite is the file&apos;s name: never translated.</extracomment>
        <translation>Impossible d&apos;accéder au fichier de base de données Kestrelvane.sqlite.</translation>
    </message>
    <message>
        <source>Can&apos;t open database file.</source>
        <extracomment>Followed by a sentence that says why.</extracomment>
        <translation>Impossible d&apos;ouvrir le fichier de base de données.</translation>
    </message>
    <message>
        <source>Kestrelvane is already running with this database file but does not answer. Wait a moment and start it again.</source>
        <translation>Kestrelvane est déjà lancé avec ce fichier de base de données mais ne répond pas. Attendez un instant et relancez-le.</translation>
    </message>
    <message>
        <source>Can&apos;t create database file. Make sure you have the program installed in a folder where files can be created. Error: %1</source>
        <extracomment>%1 is the reason, a small first letter.</extracomment>
        <translation>Impossible de créer le fichier de base de données. Vérifiez que le programme est installé dans un dossier où des fichiers peuvent être créés. Erreur : %1</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>not a regular file</source>
        <extracomment>A reason that follows &quot;Error: &lt;file&gt;:&quot;; a small first letter, no full stop. Said of a folder, a device or a pipe chosen as the file.</extracomment>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, the most that can be imported</source>
        <extracomment>A reason that follows &quot;Error: &lt;file&gt;:&quot;; a small first letter, no full stop. %1 is the limit in megabytes (16); %L1 writes it in the desktop&apos;s digits.</extracomment>
        <translation>le fichier dépasse %L1 Mo, la taille maximale importable</translation>
    </message>
</context>
</TS>
