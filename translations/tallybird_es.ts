<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutScreen</name>
    <message>
        <source>%1 emblem</source>
        <translation>Emblema de %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info &amp;sistema...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Made by Quillmoor</source>
        <translation>Hecho por Quillmoor</translation>
    </message>
    <message>
        <source>Tallybird is offered as it is, without warranty of any kind.</source>
        <translation>Tallybird se ofrece tal cual, sin ninguna garantía.</translation>
    </message>
    <message>
        <source>Voices of other languages: %1</source>
        <translation>Voces de otros idiomas: %1</translation>
    </message>
</context>
<context>
    <name>AgreeScreen</name>
    <message>
        <source>License</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrato de licencia</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <translation>Lee el contrato de licencia para seguir.</translation>
    </message>
    <message>
        <source>License agreement text</source>
        <translation>Texto del contrato de licencia</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <translation>Acepto los términos de la licencia.</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <translation>No acepto los términos de la licencia.</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Siguiente &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Your answer to the License Agreement</source>
        <translation>Tu respuesta al contrato de licencia</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>ClassView</name>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ayer</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>My classes</source>
        <translation>Mis clases</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Clase:</translation>
    </message>
    <message>
        <source>&amp;Skill:</source>
        <translation>&amp;Destreza:</translation>
    </message>
    <message>
        <source>&amp;Numbers in:</source>
        <translation>&amp;Números en:</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Sabidos</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Fallados</translation>
    </message>
    <message>
        <source>Last answer</source>
        <translation>Última respuesta</translation>
    </message>
    <message>
        <source>Numbers 0 to 100</source>
        <translation>Números del 0 al 100</translation>
    </message>
    <message>
        <source>Missed by the most:</source>
        <translation>Fallados por más alumnos:</translation>
    </message>
    <message>
        <source>Missed by the most</source>
        <translation>Fallados por más alumnos</translation>
    </message>
    <message>
        <source>&amp;Back to the class</source>
        <translation>&amp;Volver a la clase</translation>
    </message>
    <message>
        <source>Save the class for the teacher…</source>
        <translation>Guardar la clase para el docente…</translation>
    </message>
    <message>
        <source>Reading the class…</source>
        <translation>Leyendo la clase…</translation>
    </message>
    <message>
        <source>The school&apos;s server names no class of yours.</source>
        <translation>El servidor de la escuela no le asigna ninguna clase.</translation>
    </message>
    <message>
        <source>The class cannot be read: %1</source>
        <translation>No se puede leer la clase: %1</translation>
    </message>
    <message>
        <source>Known: %1 of %2</source>
        <translation>Sabidos: %1 de %2</translation>
    </message>
    <message>
        <source>%1: known %2 of %3, %4 missed, last answer %5</source>
        <translation>%1: %2 de %3 sabidos, %4 fallados, última respuesta %5</translation>
    </message>
    <message>
        <source>%1 known, %2 learning, %3 missed, %4 not asked yet</source>
        <translation>%1 sabidos, %2 aprendiendo, %3 fallados, %4 sin preguntar</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 de %3</translation>
    </message>
    <message>
        <source>%1, as the learner sees it</source>
        <translation>%1, como lo ve el alumno</translation>
    </message>
    <message>
        <source>Save the class for the teacher</source>
        <translation>Guardar la clase para el docente</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>No se pudo escribir el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>The class was saved as &quot;%1&quot;.</source>
        <translation>La clase se guardó como «%1».</translation>
    </message>
</context>
<context>
    <name>ClassroomLink</name>
    <message>
        <source>One answer waits for the school&apos;s server: %1</source>
        <translation>Una respuesta espera al servidor de la escuela: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n answers wait for the school&apos;s server: %1</source>
        <translation>
            <numerusform>%n respuesta espera al servidor de la escuela: %1</numerusform>
            <numerusform>%n respuestas esperan al servidor de la escuela: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassroomWorker</name>
    <message>
        <source>the server is too slow</source>
        <translation>el servidor es demasiado lento</translation>
    </message>
    <message>
        <source>the server does not let this learner send answers</source>
        <translation>el servidor no permite a este alumno enviar respuestas</translation>
    </message>
    <message>
        <source>the server holds another version of the classroom&apos;s tables</source>
        <translation>el servidor tiene otra versión de las tablas de la clase</translation>
    </message>
    <message>
        <source>the server refused an answer</source>
        <translation>el servidor rechazó una respuesta</translation>
    </message>
    <message>
        <source>the login was refused</source>
        <translation>se rechazó el inicio de sesión</translation>
    </message>
    <message>
        <source>the server does not answer</source>
        <translation>el servidor no responde</translation>
    </message>
    <message>
        <source>the server&apos;s name is unknown</source>
        <translation>el nombre del servidor es desconocido</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>conexión rechazada</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>se perdió la conexión</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>this computer lacks Qt&apos;s PostgreSQL driver (package libqt6sql6-psql)</source>
        <translation>a este ordenador le falta el controlador PostgreSQL de Qt (paquete libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>it is not one of this login&apos;s classes</source>
        <translation>no es una de las clases de este usuario</translation>
    </message>
</context>
<context>
    <name>CountingPanel</name>
    <message>
        <source>Counting object %1</source>
        <translation>Objeto para contar %1</translation>
    </message>
    <message>
        <source>Empty place %1</source>
        <translation>Casilla vacía %1</translation>
    </message>
    <message>
        <source>Counting Objects</source>
        <translation>Objetos para contar</translation>
    </message>
</context>
<context>
    <name>DrillScreen</name>
    <message>
        <source>In Order</source>
        <translation>En orden</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Mezclados</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The name label&apos;s name for a screen reader; %1 is the English name of the number.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Feedback picture</source>
        <translation>Imagen de la respuesta</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>No. Right</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>No.Wrong</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>En total</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Next Number</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Click to hear the number</source>
        <translation>Haz clic para oír el número</translation>
    </message>
    <message>
        <source>The name list could not be rebuilt: the file %1 could not be written, read back or deleted.

%2

The built-in names and pictures are used.</source>
        <translation>No se pudo rehacer la lista de nombres: el archivo %1 no se pudo escribir, volver a leer o borrar.

%2

Se usan los nombres y las imágenes incluidos.</translation>
    </message>
    <message>
        <source>Very Good, Correct Answer</source>
        <translation>¡Muy bien, respuesta correcta!</translation>
    </message>
    <message>
        <source>Sorry, Wrong Answer</source>
        <translation>Lo siento, respuesta incorrecta</translation>
    </message>
    <message>
        <source>Happy face: right answer</source>
        <translation>Cara feliz: respuesta correcta</translation>
    </message>
    <message>
        <source>Sad face: wrong answer</source>
        <translation>Cara triste: respuesta incorrecta</translation>
    </message>
    <message>
        <source>Number%1</source>
        <extracomment>The number label&apos;s name for a screen reader; %1 is the number as shown, with its leading blank.</extracomment>
        <translation>Número%1</translation>
    </message>
    <message>
        <source>Name %1</source>
        <translation>Nombre %1</translation>
    </message>
    <message>
        <source>Learn Name &amp;  Number</source>
        <translation>Aprender nombres y números</translation>
    </message>
    <message>
        <source>Learn Names and Numbers</source>
        <translation>Aprende nombres y números</translation>
    </message>
    <message>
        <source>Select Number Range</source>
        <translation>Elige los números</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Elige el orden</translation>
    </message>
    <message>
        <source>Learn Name</source>
        <translation>Aprender nombres</translation>
    </message>
    <message>
        <source>Learn  Names </source>
        <translation>Aprende los nombres</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Elige el orden</translation>
    </message>
    <message>
        <source>Learn Number</source>
        <translation>Aprender números</translation>
    </message>
    <message>
        <source>Learn  Numbers</source>
        <translation>Aprende los números</translation>
    </message>
    <message>
        <source>Test Name</source>
        <translation>Prueba de nombres</translation>
    </message>
    <message>
        <source>Select Range</source>
        <translation>Elige los números</translation>
    </message>
    <message>
        <source>Test Number</source>
        <translation>Prueba de números</translation>
    </message>
    <message>
        <source>Type the name of %1</source>
        <translation>Escribe el nombre de %1</translation>
    </message>
    <message>
        <source>Type the number for %1</source>
        <translation>Escribe el número de %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What a screen reader says of the example shown: %1 the number in digits, %2 its name.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>La respuesta correcta es %1</translation>
    </message>
    <message>
        <source>Letters with accents</source>
        <translation>Letras con tilde</translation>
    </message>
    <message>
        <source>Sorry, Wrong Answer: only the accents differ</source>
        <extracomment>Said when the typed name has the right letters but not the right accents.</extracomment>
        <translation>Lo siento, respuesta incorrecta: solo cambian las tildes</translation>
    </message>
    <message>
        <source>Type %1</source>
        <extracomment>A button beside the answer box that types one letter; %1 is the letter.</extracomment>
        <translation>Escribir %1</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>The file is missing.</source>
        <translation>Falta el archivo.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes could be written; the disk may be full.</source>
        <translation>Solo se pudieron escribir %1 de %2 bytes; puede que el disco esté lleno.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n entries; %1 are needed.</source>
        <translation>
            <numerusform>El archivo tiene %n entrada; hacen falta %1.</numerusform>
            <numerusform>El archivo tiene %n entradas; hacen falta %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in the folder &quot;%2&quot;</source>
        <extracomment>%1: a file name in quotes; %2: the folder that holds it.</extracomment>
        <translation>%1 en la carpeta «%2»</translation>
    </message>
    <message>
        <source>Tallybird keeps each user&apos;s own copy of this file in that folder, and the folder cannot be created: %1</source>
        <translation>Tallybird guarda en esa carpeta la copia propia de este archivo de cada usuario, pero no se puede crear la carpeta: %1</translation>
    </message>
    <message>
        <source>Tallybird keeps each user&apos;s own copy of this file in that folder, and cannot write it there: %1</source>
        <translation>Tallybird guarda en esa carpeta la copia propia de este archivo de cada usuario, pero no puede escribirla allí: %1</translation>
    </message>
    <message>
        <source>The file holds the player&apos;s location but no choice number on its second line.</source>
        <translation>El archivo tiene la ubicación del reproductor, pero no el número de la opción en su segunda línea.</translation>
    </message>
    <message>
        <source>The second value, &quot;%1&quot;, is not a whole number.</source>
        <translation>El segundo valor, «%1», no es un número entero.</translation>
    </message>
    <message>
        <source>The player&apos;s location holds a double quote (&quot;), which the file cannot keep.</source>
        <translation>La ubicación del reproductor tiene comillas dobles (&quot;), que el archivo no puede guardar.</translation>
    </message>
    <message>
        <source>The player&apos;s location holds a line end, which the file cannot keep.</source>
        <translation>La ubicación del reproductor tiene un fin de línea, que el archivo no puede guardar.</translation>
    </message>
    <message>
        <source>Tallybird cannot start because of the file %1.

%2</source>
        <translation>Tallybird no puede empezar por culpa del archivo %1.

%2</translation>
    </message>
    <message>
        <source>The file cannot be deleted: %1</source>
        <translation>No se puede borrar el archivo: %1</translation>
    </message>
    <message>
        <source>It is a link to another file, and Tallybird does not write through links here.</source>
        <translation>Es un enlace a otro archivo, y Tallybird no escribe a través de enlaces aquí.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
</context>
<context>
    <name>HelpScreen</name>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. Elige la demostración o la práctica.</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. Tienes más programas en:  </translation>
    </message>
    <message>
        <source>4. This program was designed by Quillmoor</source>
        <translation>4. Este programa lo diseñó Quillmoor</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Envía tus preguntas a:</translation>
    </message>
    <message>
        <source>Name Help</source>
        <translation>Ayuda de nombres</translation>
    </message>
    <message>
        <source>1. Select the range of numbers to be learned.</source>
        <translation>1. Elige los números que quieres aprender.</translation>
    </message>
    <message>
        <source>2. Click the NEXT button to get the next number</source>
        <translation>2. Haz clic en SIGUIENTE para ver el número siguiente.</translation>
    </message>
    <message>
        <source>3. Use the START OVER button to start over.</source>
        <translation>3. Haz clic en REINICIAR para empezar de nuevo.</translation>
    </message>
    <message>
        <source>4. Use the IN ORDER selection for sequential numbers.</source>
        <translation>4. Elige EN ORDEN para ver los números seguidos.</translation>
    </message>
    <message>
        <source>5. Use the MIXED selection  to scramble the numbers.</source>
        <translation>5. Elige MEZCLADOS para mezclar los números.</translation>
    </message>
    <message>
        <source>6. Click on the Number, Name, or Counting Objects to hear the number.</source>
        <translation>6. Haz clic en el número, el nombre o los objetos para contar para oír el número.</translation>
    </message>
    <message>
        <source>1. Select the number range.</source>
        <translation>1. Elige los números.</translation>
    </message>
    <message>
        <source>2. Type the name of the number in the box.</source>
        <translation>2. Escribe el nombre del número en la casilla.</translation>
    </message>
    <message>
        <source>3. Use the Check Answer button to see the correct answer.</source>
        <translation>3. Haz clic en COMPROBAR para ver la respuesta correcta.</translation>
    </message>
    <message>
        <source>Number Help</source>
        <translation>Ayuda de números</translation>
    </message>
    <message>
        <source>1. Select the number range .</source>
        <translation>1. Elige los números.</translation>
    </message>
    <message>
        <source>2. Type the number in the box.</source>
        <translation>2. Escribe el número en la casilla.</translation>
    </message>
    <message>
        <source>Test Name Help</source>
        <translation>Ayuda de la prueba de nombres</translation>
    </message>
    <message>
        <source>2. Type the name in the box.</source>
        <translation>2. Escribe el nombre en la casilla.</translation>
    </message>
    <message>
        <source>3. Use the Check Answer button to see the correct answer and update your score.</source>
        <translation>3. Haz clic en COMPROBAR para ver la respuesta correcta y tus puntos.</translation>
    </message>
    <message>
        <source>Test Number Help</source>
        <translation>Ayuda de la prueba de números</translation>
    </message>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Ayuda 1 -- Información general</translation>
    </message>
    <message>
        <source>Help Learn</source>
        <translation>Ayuda de nombres</translation>
    </message>
    <message>
        <source>Help Name</source>
        <translation>Ayuda de nombres</translation>
    </message>
    <message>
        <source>Help Number</source>
        <translation>Ayuda de números</translation>
    </message>
    <message>
        <source>Help Test Name</source>
        <translation>Ayuda de la prueba de nombres</translation>
    </message>
    <message>
        <source>Help Test Number </source>
        <translation>Ayuda de la prueba de números</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>1. Tallybird %1, copyright Quillmoor.</source>
        <translation>1. Tallybird %1, © Quillmoor.</translation>
    </message>
    <message>
        <source>Progress Help</source>
        <translation>Ayuda de progreso</translation>
    </message>
    <message>
        <source>1. Each square is a number. Its colour and its mark say how well you know it.</source>
        <translation>1. Cada casilla es un número. Su color y su marca dicen lo bien que lo sabes.</translation>
    </message>
    <message>
        <source>2. Click a square, or press Space, to hear the number.</source>
        <translation>2. Haz clic en una casilla, o pulsa Espacio, para oír el número.</translation>
    </message>
    <message>
        <source>3. Use Save for the teacher to write your answers to a file.</source>
        <translation>3. Haz clic en GUARDAR PARA EL MAESTRO para escribir tus respuestas en un archivo.</translation>
    </message>
    <message>
        <source>4. Check the box to practise the numbers you missed more often in Mixed.</source>
        <translation>4. Marca la casilla para practicar más a menudo en MEZCLADOS los números que fallaste.</translation>
    </message>
    <message>
        <source>Help Progress</source>
        <translation>Ayuda de progreso</translation>
    </message>
</context>
<context>
    <name>LinkLabel</name>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Abre %1 en el navegador web</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Learn Name and Number</source>
        <translation>Aprender nombres y números</translation>
    </message>
    <message>
        <source>Learn Name</source>
        <translation>Aprender nombres</translation>
    </message>
    <message>
        <source>Learn Number</source>
        <translation>Aprender números</translation>
    </message>
    <message>
        <source>Test Name</source>
        <translation>Prueba de nombres</translation>
    </message>
    <message>
        <source>Test Number</source>
        <translation>Prueba de números</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
</context>
<context>
    <name>PlaySound</name>
    <message>
        <source>Check the SetUp Program for the proper path to your sound program</source>
        <translation>Revisa en Ajustes la ruta de tu programa de sonido.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Your acceptance could not be saved in %1 (%2).

Tallybird will ask again at the next start.</source>
        <translation>No se pudo guardar tu aceptación en %1 (%2).

Tallybird te lo volverá a preguntar la próxima vez.</translation>
    </message>
</context>
<context>
    <name>ProgramFolders</name>
    <message>
        <source>&quot;%1&quot; is a link to a folder that does not exist (&quot;%2&quot;).</source>
        <translation>«%1» es un enlace a una carpeta que no existe («%2»).</translation>
    </message>
</context>
<context>
    <name>ProgressExport</name>
    <message>
        <source>The answers could not be written to standard output: %1</source>
        <translation>No se pudieron escribir las respuestas en la salida estándar: %1</translation>
    </message>
    <message>
        <source>The class &quot;%1&quot; cannot be exported: %2.</source>
        <translation>No se puede exportar la clase «%1»: %2.</translation>
    </message>
    <message>
        <source>no school&apos;s server is named in libpq&apos;s service file (service &quot;tallybird&quot;)</source>
        <translation>el archivo de servicios de libpq no nombra ningún servidor de la escuela (servicio «tallybird»)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>No se pudo escribir el archivo «%1»: %2</translation>
    </message>
</context>
<context>
    <name>ProgressJournal</name>
    <message>
        <source>another running Tallybird held it locked for too long</source>
        <translation>otro Tallybird en marcha lo tuvo bloqueado demasiado tiempo</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>Answers cannot be kept in &quot;%1&quot; in the folder &quot;%2&quot;: %3.</source>
        <translation>No se pueden guardar las respuestas en «%1» en la carpeta «%2»: %3.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in the folder &quot;%2&quot; was not a journal of answers: it was kept as &quot;%3&quot; and a new journal was started.</source>
        <translation>El archivo «%1» de la carpeta «%2» no era un registro de respuestas: se guardó como «%3» y se empezó un registro nuevo.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in the folder &quot;%2&quot; was written by a newer Tallybird: answers are not kept, and this one leaves the file as it is.</source>
        <translation>El archivo «%1» de la carpeta «%2» lo escribió un Tallybird más nuevo: no se guardan las respuestas, y este deja el archivo como está.</translation>
    </message>
    <message>
        <source>The answers in &quot;%1&quot; in the folder &quot;%2&quot; cannot be read: %3.</source>
        <translation>No se pueden leer las respuestas de «%1» en la carpeta «%2»: %3.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in the folder &quot;%2&quot; cannot be used as a journal of answers and cannot be moved aside (%3): answers are not kept.</source>
        <translation>El archivo «%1» de la carpeta «%2» no sirve como registro de respuestas y no se puede apartar (%3): no se guardan las respuestas.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in the folder &quot;%2&quot; was damaged: it was kept as &quot;%3&quot;, and a new journal was started. Answers that could still be read from it and were carried over: %4.</source>
        <translation>El archivo «%1» de la carpeta «%2» estaba dañado: se guardó como «%3» y se empezó un registro nuevo. Respuestas que aún se pudieron leer y se trasladaron: %4.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>No se pudo escribir el archivo «%1»: %2</translation>
    </message>
</context>
<context>
    <name>ProgressScreen</name>
    <message>
        <source>missed</source>
        <translation>fallado</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>aprendiendo</translation>
    </message>
    <message>
        <source>known</source>
        <translation>me lo sé</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>aún no ha salido</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Mixed brings back the numbers I missed</source>
        <translation>Repasar mis fallos en Mezclados</translation>
    </message>
    <message>
        <source>Save for the teacher…</source>
        <translation>Guardar para el maestro…</translation>
    </message>
    <message>
        <source>Forget my answers…</source>
        <translation>Olvidar mis respuestas…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>%1, %2: not asked yet</source>
        <translation>%1, %2: aún no ha salido</translation>
    </message>
    <message>
        <source>%1, %2: %3, %4 of %5 right</source>
        <translation>%1, %2: %3, %4 de %5 bien</translation>
    </message>
    <message>
        <source>Known: %1 of %2</source>
        <translation>Ya me sé %1 de %2</translation>
    </message>
    <message>
        <source>Save for the teacher</source>
        <translation>Guardar para el maestro</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Forget every answer kept for this user? The pictures of the names and the numbers start again from &quot;not asked yet&quot;.</source>
        <translation>¿Olvidar todas las respuestas guardadas de este usuario? Las imágenes de los nombres y los números vuelven a empezar desde «aún no ha salido».</translation>
    </message>
    <message>
        <source>The answers could not be forgotten: %1</source>
        <translation>No se pudieron olvidar las respuestas: %1</translation>
    </message>
    <message>
        <source>Saved for the teacher as &quot;%1&quot;.</source>
        <translation>Guardado para el maestro como «%1».</translation>
    </message>
    <message>
        <source>Numbers in:</source>
        <translation>Números en:</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Question</source>
        <translation>Signo de pregunta</translation>
    </message>
</context>
<context>
    <name>ReadOnlyJournal</name>
    <message>
        <source>Only the learner saves their own answers.</source>
        <translation>Solo el alumno guarda sus propias respuestas.</translation>
    </message>
</context>
<context>
    <name>SetUpScreen</name>
    <message>
        <source>Sound Off</source>
        <translation>Sin sonido</translation>
    </message>
    <message>
        <source>Location of Music Program</source>
        <translation>Ubicación del reproductor</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Sound SetUp</source>
        <translation>Ajustes de sonido</translation>
    </message>
    <message>
        <source>Windows Version</source>
        <translation>Versión de Windows</translation>
    </message>
    <message>
        <source>Sound Test</source>
        <translation>Probar sonido</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>The sound settings could not be read from %1.

%2

The screen shows the sound settings in use now; a sound test answered with Yes saves them in the file again.</source>
        <translation>No se pudieron leer los ajustes de sonido de %1.

%2

La pantalla muestra los ajustes de sonido que se usan ahora; una prueba de sonido respondida con Sí los vuelve a guardar en el archivo.</translation>
    </message>
    <message>
        <source>The Sound is Off</source>
        <translation>El sonido está apagado</translation>
    </message>
    <message>
        <source>Please input the name and location of your music player</source>
        <translation>Escribe el nombre y la ubicación de tu reproductor de música</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Ejemplo:</translation>
    </message>
    <message>
        <source>If you are not sure,Cancel your input</source>
        <translation>Si no estás seguro, haz clic en Cancelar</translation>
    </message>
    <message>
        <source>Music Player Name and Location </source>
        <translation>Nombre y ubicación del reproductor de música</translation>
    </message>
    <message>
        <source>The location of the music player cannot hold a double quote (&quot;).

Type the location without quotes; blanks in it need none.</source>
        <translation>La ubicación del reproductor de música no puede tener comillas dobles (&quot;).

Escribe la ubicación sin comillas; los espacios no las necesitan.</translation>
    </message>
    <message>
        <source>The location of the music player cannot hold a line end.

Type the location on one line, without pressing Enter in it or pasting a line break.</source>
        <translation>La ubicación del reproductor de música no puede tener un fin de línea.

Escribe la ubicación en una sola línea, sin pulsar Intro ni pegar un salto de línea.</translation>
    </message>
    <message>
        <source>Did you hear sound?</source>
        <translation>¿Has oído el sonido?</translation>
    </message>
    <message>
        <source>The sound settings could not be saved in %1: %2

The choice stays in effect until Tallybird ends.</source>
        <translation>No se pudieron guardar los ajustes de sonido en %1: %2

La opción sigue activa hasta que se cierre Tallybird.</translation>
    </message>
</context>
<context>
    <name>StartRequest</name>
    <message>
        <source>Learn the numbers from 0 to 100 and their English names.</source>
        <translation>Aprende los números del 0 al 100 y sus nombres en inglés.</translation>
    </message>
    <message>
        <source>Write what the learner knows to FILE, for the teacher, and end.</source>
        <translation>Escribe en FILE lo que sabe el alumno, para el maestro, y termina.</translation>
    </message>
    <message>
        <source>%1: %2
Try &quot;%1 --help&quot; for more information.
</source>
        <translation>%1: %2
Prueba «%1 --help» para más información.
</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>--export-progress needs the name of a file.</source>
        <translation>--export-progress necesita el nombre de un archivo.</translation>
    </message>
    <message>
        <source>With --export-progress: write every learner of the class NAME on the school&apos;s server instead, for its teacher.</source>
        <translation>Con --export-progress: escribir en su lugar todos los alumnos de la clase NAME del servidor de la escuela, para su docente.</translation>
    </message>
    <message>
        <source>--class needs the name of a class.</source>
        <translation>--class necesita el nombre de una clase.</translation>
    </message>
    <message>
        <source>--class goes with --export-progress.</source>
        <translation>--class va con --export-progress.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Delete this file, and at the next start Tallybird takes a fresh copy of it from the installation.</source>
        <translation>Borra este archivo, y en el próximo inicio Tallybird tomará una copia nueva de él de la instalación.</translation>
    </message>
</context>
<context>
    <name>SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible ahora</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenido</translation>
    </message>
</context>
</TS>
