<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutScreen</name>
    <message>
        <source>%1 emblem</source>
        <translation>Emblema di %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info di &amp;sistema...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Made by Quillmoor</source>
        <translation>Creato da Quillmoor</translation>
    </message>
    <message>
        <source>Tallybird is offered as it is, without warranty of any kind.</source>
        <translation>Tallybird è offerto così com&apos;è, senza alcuna garanzia.</translation>
    </message>
    <message>
        <source>Voices of other languages: %1</source>
        <translation>Voci delle altre lingue: %1</translation>
    </message>
</context>
<context>
    <name>AgreeScreen</name>
    <message>
        <source>License</source>
        <translation>Licenza</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Contratto di licenza</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <translation>Leggi il contratto di licenza per continuare.</translation>
    </message>
    <message>
        <source>License agreement text</source>
        <translation>Testo del contratto di licenza</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <translation>Accetto i termini della licenza.</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <translation>Non accetto i termini della licenza.</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Avanti &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Your answer to the License Agreement</source>
        <translation>La tua risposta al contratto di licenza</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>ClassView</name>
    <message>
        <source>never</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>today</source>
        <translation>oggi</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ieri</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n giorno fa</numerusform>
            <numerusform>%n giorni fa</numerusform>
        </translation>
    </message>
    <message>
        <source>My classes</source>
        <translation>Le mie classi</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Classe:</translation>
    </message>
    <message>
        <source>&amp;Skill:</source>
        <translation>&amp;Abilità:</translation>
    </message>
    <message>
        <source>&amp;Numbers in:</source>
        <translation>&amp;Numeri in:</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aggiorna</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Alunni</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Alunno</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Saputi</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Sbagliati</translation>
    </message>
    <message>
        <source>Last answer</source>
        <translation>Ultima risposta</translation>
    </message>
    <message>
        <source>Numbers 0 to 100</source>
        <translation>Numeri da 0 a 100</translation>
    </message>
    <message>
        <source>Missed by the most:</source>
        <translation>Sbagliati dai più:</translation>
    </message>
    <message>
        <source>Missed by the most</source>
        <translation>Sbagliati dai più</translation>
    </message>
    <message>
        <source>&amp;Back to the class</source>
        <translation>&amp;Torna alla classe</translation>
    </message>
    <message>
        <source>Save the class for the teacher…</source>
        <translation>Salva la classe per l&apos;insegnante…</translation>
    </message>
    <message>
        <source>Reading the class…</source>
        <translation>Lettura della classe…</translation>
    </message>
    <message>
        <source>The school&apos;s server names no class of yours.</source>
        <translation>Il server della scuola non le assegna nessuna classe.</translation>
    </message>
    <message>
        <source>The class cannot be read: %1</source>
        <translation>Impossibile leggere la classe: %1</translation>
    </message>
    <message>
        <source>Known: %1 of %2</source>
        <translation>Saputi: %1 su %2</translation>
    </message>
    <message>
        <source>%1: known %2 of %3, %4 missed, last answer %5</source>
        <translation>%1: %2 su %3 saputi, %4 sbagliati, ultima risposta %5</translation>
    </message>
    <message>
        <source>%1 known, %2 learning, %3 missed, %4 not asked yet</source>
        <translation>%1 saputi, %2 in apprendimento, %3 sbagliati, %4 non ancora chiesti</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 su %3</translation>
    </message>
    <message>
        <source>%1, as the learner sees it</source>
        <translation>%1, come lo vede l&apos;alunno</translation>
    </message>
    <message>
        <source>Save the class for the teacher</source>
        <translation>Salva la classe per l&apos;insegnante</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Impossibile scrivere il file «%1»: %2</translation>
    </message>
    <message>
        <source>The class was saved as &quot;%1&quot;.</source>
        <translation>La classe è stata salvata come «%1».</translation>
    </message>
</context>
<context>
    <name>ClassroomLink</name>
    <message>
        <source>One answer waits for the school&apos;s server: %1</source>
        <translation>Una risposta attende il server della scuola: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n answers wait for the school&apos;s server: %1</source>
        <translation>
            <numerusform>%n risposta attende il server della scuola: %1</numerusform>
            <numerusform>%n risposte attendono il server della scuola: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassroomWorker</name>
    <message>
        <source>the server is too slow</source>
        <translation>il server è troppo lento</translation>
    </message>
    <message>
        <source>the server does not let this learner send answers</source>
        <translation>il server non permette a questo alunno di inviare risposte</translation>
    </message>
    <message>
        <source>the server holds another version of the classroom&apos;s tables</source>
        <translation>il server ha un&apos;altra versione delle tabelle della classe</translation>
    </message>
    <message>
        <source>the server refused an answer</source>
        <translation>il server ha rifiutato una risposta</translation>
    </message>
    <message>
        <source>the login was refused</source>
        <translation>l&apos;accesso è stato rifiutato</translation>
    </message>
    <message>
        <source>the server does not answer</source>
        <translation>il server non risponde</translation>
    </message>
    <message>
        <source>the server&apos;s name is unknown</source>
        <translation>il nome del server è sconosciuto</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>connessione rifiutata</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>la connessione è stata persa</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>this computer lacks Qt&apos;s PostgreSQL driver (package libqt6sql6-psql)</source>
        <translation>a questo computer manca il driver PostgreSQL di Qt (pacchetto libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>it is not one of this login&apos;s classes</source>
        <translation>non è una delle classi di questo accesso</translation>
    </message>
</context>
<context>
    <name>CountingPanel</name>
    <message>
        <source>Counting object %1</source>
        <translation>Oggetto da contare %1</translation>
    </message>
    <message>
        <source>Empty place %1</source>
        <translation>Casella vuota %1</translation>
    </message>
    <message>
        <source>Counting Objects</source>
        <translation>Oggetti da contare</translation>
    </message>
</context>
<context>
    <name>DrillScreen</name>
    <message>
        <source>In Order</source>
        <translation>In ordine</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Mescolati</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The name label&apos;s name for a screen reader; %1 is the English name of the number.</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Feedback picture</source>
        <translation>Immagine della risposta</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>La tua risposta</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Risposta giusta</translation>
    </message>
    <message>
        <source>No. Right</source>
        <translation>Giuste</translation>
    </message>
    <message>
        <source>No.Wrong</source>
        <translation>Sbagliate</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>In tutto</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Next Number</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Controlla</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Click to hear the number</source>
        <translation>Fai clic per sentire il numero</translation>
    </message>
    <message>
        <source>The name list could not be rebuilt: the file %1 could not be written, read back or deleted.

%2

The built-in names and pictures are used.</source>
        <translation>Non è stato possibile rifare l&apos;elenco dei nomi: il file %1 non si è potuto scrivere, rileggere o cancellare.

%2

Vengono usati i nomi e le immagini incorporati.</translation>
    </message>
    <message>
        <source>Very Good, Correct Answer</source>
        <translation>Molto bene, risposta giusta!</translation>
    </message>
    <message>
        <source>Sorry, Wrong Answer</source>
        <translation>Peccato, risposta sbagliata</translation>
    </message>
    <message>
        <source>Happy face: right answer</source>
        <translation>Faccina felice: risposta giusta</translation>
    </message>
    <message>
        <source>Sad face: wrong answer</source>
        <translation>Faccina triste: risposta sbagliata</translation>
    </message>
    <message>
        <source>Number%1</source>
        <extracomment>The number label&apos;s name for a screen reader; %1 is the number as shown, with its leading blank.</extracomment>
        <translation>Numero%1</translation>
    </message>
    <message>
        <source>Name %1</source>
        <translation>Nome %1</translation>
    </message>
    <message>
        <source>Learn Name &amp;  Number</source>
        <translation>Impara nomi e numeri</translation>
    </message>
    <message>
        <source>Learn Names and Numbers</source>
        <translation>Impara i nomi e i numeri</translation>
    </message>
    <message>
        <source>Select Number Range</source>
        <translation>Scegli i numeri</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Scegli l&apos;ordine</translation>
    </message>
    <message>
        <source>Learn Name</source>
        <translation>Impara i nomi</translation>
    </message>
    <message>
        <source>Learn  Names </source>
        <translation>Impara i nomi</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Scegli l&apos;ordine</translation>
    </message>
    <message>
        <source>Learn Number</source>
        <translation>Impara i numeri</translation>
    </message>
    <message>
        <source>Learn  Numbers</source>
        <translation>Impara i numeri</translation>
    </message>
    <message>
        <source>Test Name</source>
        <translation>Prova dei nomi</translation>
    </message>
    <message>
        <source>Select Range</source>
        <translation>Scegli i numeri</translation>
    </message>
    <message>
        <source>Test Number</source>
        <translation>Prova dei numeri</translation>
    </message>
    <message>
        <source>Type the name of %1</source>
        <translation>Scrivi il nome di %1</translation>
    </message>
    <message>
        <source>Type the number for %1</source>
        <translation>Scrivi il numero di %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What a screen reader says of the example shown: %1 the number in digits, %2 its name.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>La risposta giusta è %1</translation>
    </message>
    <message>
        <source>Letters with accents</source>
        <translation>Lettere accentate</translation>
    </message>
    <message>
        <source>Sorry, Wrong Answer: only the accents differ</source>
        <extracomment>Said when the typed name has the right letters but not the right accents.</extracomment>
        <translation>Peccato, risposta sbagliata: cambiano solo gli accenti</translation>
    </message>
    <message>
        <source>Type %1</source>
        <extracomment>A button beside the answer box that types one letter; %1 is the letter.</extracomment>
        <translation>Scrivi %1</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>The file is missing.</source>
        <translation>Il file non c&apos;è.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Non si può leggere il file: %1</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes could be written; the disk may be full.</source>
        <translation>Si sono potuti scrivere solo %1 byte su %2; forse il disco è pieno.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n entries; %1 are needed.</source>
        <translation>
            <numerusform>Il file contiene %n voce; ne servono %1.</numerusform>
            <numerusform>Il file contiene %n voci; ne servono %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in the folder &quot;%2&quot;</source>
        <extracomment>%1: a file name in quotes; %2: the folder that holds it.</extracomment>
        <translation>%1 nella cartella «%2»</translation>
    </message>
    <message>
        <source>Tallybird keeps each user&apos;s own copy of this file in that folder, and the folder cannot be created: %1</source>
        <translation>Tallybird tiene in quella cartella la copia di questo file di ogni utente, ma non può creare la cartella: %1</translation>
    </message>
    <message>
        <source>Tallybird keeps each user&apos;s own copy of this file in that folder, and cannot write it there: %1</source>
        <translation>Tallybird tiene in quella cartella la copia di questo file di ogni utente, ma non può scriverla lì: %1</translation>
    </message>
    <message>
        <source>The file holds the player&apos;s location but no choice number on its second line.</source>
        <translation>Il file contiene la posizione del lettore, ma non il numero della scelta nella seconda riga.</translation>
    </message>
    <message>
        <source>The second value, &quot;%1&quot;, is not a whole number.</source>
        <translation>Il secondo valore, «%1», non è un numero intero.</translation>
    </message>
    <message>
        <source>The player&apos;s location holds a double quote (&quot;), which the file cannot keep.</source>
        <translation>La posizione del lettore contiene le virgolette doppie (&quot;), che il file non può conservare.</translation>
    </message>
    <message>
        <source>The player&apos;s location holds a line end, which the file cannot keep.</source>
        <translation>La posizione del lettore contiene un a capo, che il file non può conservare.</translation>
    </message>
    <message>
        <source>Tallybird cannot start because of the file %1.

%2</source>
        <translation>Tallybird non può partire a causa del file %1.

%2</translation>
    </message>
    <message>
        <source>The file cannot be deleted: %1</source>
        <translation>Non si può cancellare il file: %1</translation>
    </message>
    <message>
        <source>It is a link to another file, and Tallybird does not write through links here.</source>
        <translation>È un collegamento a un altro file, e Tallybird qui non scrive attraverso i collegamenti.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Non è un file normale.</translation>
    </message>
</context>
<context>
    <name>HelpScreen</name>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. Scegli la dimostrazione o l&apos;esercizio.</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. Altri programmi su:  </translation>
    </message>
    <message>
        <source>4. This program was designed by Quillmoor</source>
        <translation>4. Questo programma è stato ideato da Quillmoor</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Manda le tue domande a:</translation>
    </message>
    <message>
        <source>Name Help</source>
        <translation>Aiuto per i nomi</translation>
    </message>
    <message>
        <source>1. Select the range of numbers to be learned.</source>
        <translation>1. Scegli i numeri da imparare.</translation>
    </message>
    <message>
        <source>2. Click the NEXT button to get the next number</source>
        <translation>2. Fai clic su AVANTI per il numero dopo.</translation>
    </message>
    <message>
        <source>3. Use the START OVER button to start over.</source>
        <translation>3. Fai clic su RICOMINCIA per ricominciare.</translation>
    </message>
    <message>
        <source>4. Use the IN ORDER selection for sequential numbers.</source>
        <translation>4. Scegli IN ORDINE per i numeri uno dopo l&apos;altro.</translation>
    </message>
    <message>
        <source>5. Use the MIXED selection  to scramble the numbers.</source>
        <translation>5. Scegli MESCOLATI per mescolare i numeri.</translation>
    </message>
    <message>
        <source>6. Click on the Number, Name, or Counting Objects to hear the number.</source>
        <translation>6. Fai clic sul numero, sul nome o sugli oggetti da contare per sentire il numero.</translation>
    </message>
    <message>
        <source>1. Select the number range.</source>
        <translation>1. Scegli i numeri.</translation>
    </message>
    <message>
        <source>2. Type the name of the number in the box.</source>
        <translation>2. Scrivi il nome del numero nella casella.</translation>
    </message>
    <message>
        <source>3. Use the Check Answer button to see the correct answer.</source>
        <translation>3. Fai clic su CONTROLLA per vedere la risposta giusta.</translation>
    </message>
    <message>
        <source>Number Help</source>
        <translation>Aiuto per i numeri</translation>
    </message>
    <message>
        <source>1. Select the number range .</source>
        <translation>1. Scegli i numeri.</translation>
    </message>
    <message>
        <source>2. Type the number in the box.</source>
        <translation>2. Scrivi il numero nella casella.</translation>
    </message>
    <message>
        <source>Test Name Help</source>
        <translation>Aiuto per la prova dei nomi</translation>
    </message>
    <message>
        <source>2. Type the name in the box.</source>
        <translation>2. Scrivi il nome nella casella.</translation>
    </message>
    <message>
        <source>3. Use the Check Answer button to see the correct answer and update your score.</source>
        <translation>3. Fai clic su CONTROLLA per vedere la risposta giusta e il tuo punteggio.</translation>
    </message>
    <message>
        <source>Test Number Help</source>
        <translation>Aiuto per la prova dei numeri</translation>
    </message>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Aiuto 1 -- Informazioni generali</translation>
    </message>
    <message>
        <source>Help Learn</source>
        <translation>Aiuto per i nomi</translation>
    </message>
    <message>
        <source>Help Name</source>
        <translation>Aiuto per i nomi</translation>
    </message>
    <message>
        <source>Help Number</source>
        <translation>Aiuto per i numeri</translation>
    </message>
    <message>
        <source>Help Test Name</source>
        <translation>Aiuto per la prova dei nomi</translation>
    </message>
    <message>
        <source>Help Test Number </source>
        <translation>Aiuto per la prova dei numeri</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>1. Tallybird %1, copyright Quillmoor.</source>
        <translation>1. Tallybird %1, © Quillmoor.</translation>
    </message>
    <message>
        <source>Progress Help</source>
        <translation>Aiuto per i progressi</translation>
    </message>
    <message>
        <source>1. Each square is a number. Its colour and its mark say how well you know it.</source>
        <translation>1. Ogni quadretto è un numero. Il suo colore e il suo segno dicono quanto bene lo sai.</translation>
    </message>
    <message>
        <source>2. Click a square, or press Space, to hear the number.</source>
        <translation>2. Fai clic su un quadretto, o premi Spazio, per sentire il numero.</translation>
    </message>
    <message>
        <source>3. Use Save for the teacher to write your answers to a file.</source>
        <translation>3. Fai clic su SALVA PER L&apos;INSEGNANTE per scrivere le tue risposte in un file.</translation>
    </message>
    <message>
        <source>4. Check the box to practise the numbers you missed more often in Mixed.</source>
        <translation>4. Spunta la casella per ripassare più spesso in MESCOLATI i numeri che hai sbagliato.</translation>
    </message>
    <message>
        <source>Help Progress</source>
        <translation>Aiuto per i progressi</translation>
    </message>
</context>
<context>
    <name>LinkLabel</name>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Apre %1 nel browser</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Learn Name and Number</source>
        <translation>Impara nomi e numeri</translation>
    </message>
    <message>
        <source>Learn Name</source>
        <translation>Impara i nomi</translation>
    </message>
    <message>
        <source>Learn Number</source>
        <translation>Impara i numeri</translation>
    </message>
    <message>
        <source>Test Name</source>
        <translation>Prova dei nomi</translation>
    </message>
    <message>
        <source>Test Number</source>
        <translation>Prova dei numeri</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progressi</translation>
    </message>
</context>
<context>
    <name>PlaySound</name>
    <message>
        <source>Check the SetUp Program for the proper path to your sound program</source>
        <translation>Controlla nelle Impostazioni il percorso del tuo programma audio.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Your acceptance could not be saved in %1 (%2).

Tallybird will ask again at the next start.</source>
        <translation>Non è stato possibile salvare la tua accettazione in %1 (%2).

Tallybird te lo chiederà di nuovo la prossima volta.</translation>
    </message>
</context>
<context>
    <name>ProgramFolders</name>
    <message>
        <source>&quot;%1&quot; is a link to a folder that does not exist (&quot;%2&quot;).</source>
        <translation>«%1» è un collegamento a una cartella che non esiste («%2»).</translation>
    </message>
</context>
<context>
    <name>ProgressExport</name>
    <message>
        <source>The answers could not be written to standard output: %1</source>
        <translation>Non si possono scrivere le risposte sullo standard output: %1</translation>
    </message>
    <message>
        <source>The class &quot;%1&quot; cannot be exported: %2.</source>
        <translation>Impossibile esportare la classe «%1»: %2.</translation>
    </message>
    <message>
        <source>no school&apos;s server is named in libpq&apos;s service file (service &quot;tallybird&quot;)</source>
        <translation>nessun server della scuola è indicato nel file dei servizi di libpq (servizio «tallybird»)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Impossibile scrivere il file «%1»: %2</translation>
    </message>
</context>
<context>
    <name>ProgressJournal</name>
    <message>
        <source>another running Tallybird held it locked for too long</source>
        <translation>un altro Tallybird in esecuzione l&apos;ha tenuto bloccato troppo a lungo</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>Answers cannot be kept in &quot;%1&quot; in the folder &quot;%2&quot;: %3.</source>
        <translation>Le risposte non si possono salvare in «%1» nella cartella «%2»: %3.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in the folder &quot;%2&quot; was not a journal of answers: it was kept as &quot;%3&quot; and a new journal was started.</source>
        <translation>Il file «%1» nella cartella «%2» non era un registro di risposte: è stato conservato come «%3», e un nuovo registro è stato iniziato.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in the folder &quot;%2&quot; was written by a newer Tallybird: answers are not kept, and this one leaves the file as it is.</source>
        <translation>Il file «%1» nella cartella «%2» è stato scritto da un Tallybird più recente: le risposte non vengono salvate, e questo lascia il file com&apos;è.</translation>
    </message>
    <message>
        <source>The answers in &quot;%1&quot; in the folder &quot;%2&quot; cannot be read: %3.</source>
        <translation>Le risposte in «%1» nella cartella «%2» non si possono leggere: %3.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in the folder &quot;%2&quot; cannot be used as a journal of answers and cannot be moved aside (%3): answers are not kept.</source>
        <translation>Il file «%1» nella cartella «%2» non può servire da registro di risposte e non si può mettere da parte (%3): le risposte non vengono salvate.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in the folder &quot;%2&quot; was damaged: it was kept as &quot;%3&quot;, and a new journal was started. Answers that could still be read from it and were carried over: %4.</source>
        <translation>Il file «%1» nella cartella «%2» era danneggiato: è stato conservato come «%3», e un nuovo registro è stato iniziato. Risposte che si potevano ancora leggere e sono state riportate: %4.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Non si può scrivere il file «%1»: %2</translation>
    </message>
</context>
<context>
    <name>ProgressScreen</name>
    <message>
        <source>missed</source>
        <translation>sbagliato</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>sto imparando</translation>
    </message>
    <message>
        <source>known</source>
        <translation>lo so</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>non ancora chiesto</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nomi</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Mixed brings back the numbers I missed</source>
        <translation>Ripassare i miei errori in Mescolati</translation>
    </message>
    <message>
        <source>Save for the teacher…</source>
        <translation>Salva per l&apos;insegnante…</translation>
    </message>
    <message>
        <source>Forget my answers…</source>
        <translation>Dimentica le mie risposte…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>%1, %2: not asked yet</source>
        <translation>%1, %2: non ancora chiesto</translation>
    </message>
    <message>
        <source>%1, %2: %3, %4 of %5 right</source>
        <translation>%1, %2: %3, %4 giuste su %5</translation>
    </message>
    <message>
        <source>Known: %1 of %2</source>
        <translation>Li so: %1 su %2</translation>
    </message>
    <message>
        <source>Save for the teacher</source>
        <translation>Salva per l&apos;insegnante</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Forget every answer kept for this user? The pictures of the names and the numbers start again from &quot;not asked yet&quot;.</source>
        <translation>Dimenticare tutte le risposte salvate per questo utente? Le immagini dei nomi e dei numeri ripartono da «non ancora chiesto».</translation>
    </message>
    <message>
        <source>The answers could not be forgotten: %1</source>
        <translation>Non si possono dimenticare le risposte: %1</translation>
    </message>
    <message>
        <source>Saved for the teacher as &quot;%1&quot;.</source>
        <translation>Salvato per l&apos;insegnante come «%1».</translation>
    </message>
    <message>
        <source>Numbers in:</source>
        <translation>Numeri in:</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Question</source>
        <translation>Punto di domanda</translation>
    </message>
</context>
<context>
    <name>ReadOnlyJournal</name>
    <message>
        <source>Only the learner saves their own answers.</source>
        <translation>Solo l&apos;alunno salva le proprie risposte.</translation>
    </message>
</context>
<context>
    <name>SetUpScreen</name>
    <message>
        <source>Sound Off</source>
        <translation>Audio spento</translation>
    </message>
    <message>
        <source>Location of Music Program</source>
        <translation>Posizione del lettore</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Sound SetUp</source>
        <translation>Impostazioni audio</translation>
    </message>
    <message>
        <source>Windows Version</source>
        <translation>Versione di Windows</translation>
    </message>
    <message>
        <source>Sound Test</source>
        <translation>Prova audio</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>The sound settings could not be read from %1.

%2

The screen shows the sound settings in use now; a sound test answered with Yes saves them in the file again.</source>
        <translation>Non è stato possibile leggere le impostazioni audio da %1.

%2

La schermata mostra le impostazioni audio in uso ora; una prova audio con risposta Sì le salva di nuovo nel file.</translation>
    </message>
    <message>
        <source>The Sound is Off</source>
        <translation>L&apos;audio è spento</translation>
    </message>
    <message>
        <source>Please input the name and location of your music player</source>
        <translation>Scrivi il nome e la posizione del tuo lettore musicale</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Esempio:</translation>
    </message>
    <message>
        <source>If you are not sure,Cancel your input</source>
        <translation>Se non sei sicuro, fai clic su Annulla</translation>
    </message>
    <message>
        <source>Music Player Name and Location </source>
        <translation>Nome e posizione del lettore musicale</translation>
    </message>
    <message>
        <source>The location of the music player cannot hold a double quote (&quot;).

Type the location without quotes; blanks in it need none.</source>
        <translation>La posizione del lettore musicale non può contenere virgolette doppie (&quot;).

Scrivi la posizione senza virgolette; gli spazi non ne hanno bisogno.</translation>
    </message>
    <message>
        <source>The location of the music player cannot hold a line end.

Type the location on one line, without pressing Enter in it or pasting a line break.</source>
        <translation>La posizione del lettore musicale non può contenere un a capo.

Scrivi la posizione su una sola riga, senza premere Invio e senza incollare un a capo.</translation>
    </message>
    <message>
        <source>Did you hear sound?</source>
        <translation>Hai sentito il suono?</translation>
    </message>
    <message>
        <source>The sound settings could not be saved in %1: %2

The choice stays in effect until Tallybird ends.</source>
        <translation>Non è stato possibile salvare le impostazioni audio in %1: %2

La scelta resta valida finché Tallybird non si chiude.</translation>
    </message>
</context>
<context>
    <name>StartRequest</name>
    <message>
        <source>Learn the numbers from 0 to 100 and their English names.</source>
        <translation>Impara i numeri da 0 a 100 e i loro nomi in inglese.</translation>
    </message>
    <message>
        <source>Write what the learner knows to FILE, for the teacher, and end.</source>
        <translation>Scrive in FILE quello che l&apos;alunno sa, per l&apos;insegnante, e termina.</translation>
    </message>
    <message>
        <source>%1: %2
Try &quot;%1 --help&quot; for more information.
</source>
        <translation>%1: %2
Prova «%1 --help» per maggiori informazioni.
</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opzioni]</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>--export-progress needs the name of a file.</source>
        <translation>--export-progress richiede il nome di un file.</translation>
    </message>
    <message>
        <source>With --export-progress: write every learner of the class NAME on the school&apos;s server instead, for its teacher.</source>
        <translation>Con --export-progress: scrivere invece tutti gli alunni della classe NAME sul server della scuola, per l&apos;insegnante.</translation>
    </message>
    <message>
        <source>--class needs the name of a class.</source>
        <translation>--class richiede il nome di una classe.</translation>
    </message>
    <message>
        <source>--class goes with --export-progress.</source>
        <translation>--class va usato con --export-progress.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Delete this file, and at the next start Tallybird takes a fresh copy of it from the installation.</source>
        <translation>Cancella questo file, e al prossimo avvio Tallybird ne prenderà una copia nuova dall&apos;installazione.</translation>
    </message>
</context>
<context>
    <name>SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Le informazioni di sistema non sono disponibili in questo momento</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
</context>
</TS>
