<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>CoachLayer</name>
    <message>
        <source>Step lines</source>
        <translation>Líneas del paso</translation>
    </message>
</context>
<context>
    <name>CoachVerdict</name>
    <message>
        <source>Draw the step first.</source>
        <translation>Primero dibuja este paso.</translation>
    </message>
    <message>
        <source>Three stars! Your lines match the page.</source>
        <translation>¡Tres estrellas! Tus líneas son como las de la página.</translation>
    </message>
    <message>
        <source>Three stars! You drew %1 just right.</source>
        <translation>¡Tres estrellas! Dibujaste %1 muy bien.</translation>
    </message>
    <message>
        <source>Nearly: %1 is missing.</source>
        <translation>¡Casi! Aún te falta dibujar %1.</translation>
    </message>
    <message>
        <source>Try again: %1 is missing.</source>
        <translation>Inténtalo otra vez: te falta dibujar %1.</translation>
    </message>
    <message>
        <source>Nearly: a line %1 is missing.</source>
        <translation>¡Casi! Todavía falta una línea %1.</translation>
    </message>
    <message>
        <source>Try again: a line %1 is missing.</source>
        <translation>Inténtalo otra vez: falta una línea %1.</translation>
    </message>
    <message>
        <source>Try again: follow the shape on the page.</source>
        <translation>Inténtalo otra vez: sigue la forma de la página.</translation>
    </message>
    <message>
        <source>Nearly: some of your lines are not on the page.</source>
        <translation>¡Casi! Algunas de tus líneas no están en la página.</translation>
    </message>
    <message>
        <source>Nearly: follow the lines on the page more closely.</source>
        <translation>¡Casi! Sigue las líneas de la página con más cuidado.</translation>
    </message>
    <message>
        <source>at the top left</source>
        <translation>arriba a la izquierda</translation>
    </message>
    <message>
        <source>at the top</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>at the top right</source>
        <translation>arriba a la derecha</translation>
    </message>
    <message>
        <source>on the left</source>
        <translation>a la izquierda</translation>
    </message>
    <message>
        <source>in the middle</source>
        <translation>en el centro</translation>
    </message>
    <message>
        <source>on the right</source>
        <translation>a la derecha</translation>
    </message>
    <message>
        <source>at the bottom left</source>
        <translation>abajo a la izquierda</translation>
    </message>
    <message>
        <source>at the bottom</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>at the bottom right</source>
        <translation>abajo a la derecha</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azul claro</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>azul oscuro</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón</translation>
    </message>
</context>
<context>
    <name>DeviceModule</name>
    <message>
        <source>Printing is not available: a part of Doodlewise is missing.

Please install Doodlewise again.</source>
        <translation>No se puede imprimir: falta una parte de Doodlewise.

Vuelve a instalar Doodlewise.</translation>
    </message>
</context>
<context>
    <name>DrawingFile</name>
    <message>
        <source>Your drawing could not be saved as &quot;%1&quot;.</source>
        <translation>No se pudo guardar tu dibujo como «%1».</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>General Information</source>
        <translation>Información general</translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation>Qué necesita el ordenador</translation>
    </message>
    <message>
        <source>What&apos;s new in this version?</source>
        <translation>¿Qué hay de nuevo?</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Ayuda y contacto</translation>
    </message>
    <message>
        <source>Use and Distribution</source>
        <translation>Uso y distribución</translation>
    </message>
    <message>
        <source>Other Titles</source>
        <translation>Otros programas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>This help text could not be read.</source>
        <translation>No se pudo leer este texto de ayuda.</translation>
    </message>
</context>
<context>
    <name>IndexWindow</name>
    <message>
        <source>Lessons 1 to 10</source>
        <translation>Lecciones 1 a 10</translation>
    </message>
    <message>
        <source>Lessons 11 to 20</source>
        <translation>Lecciones 11 a 20</translation>
    </message>
    <message>
        <source>Lessons 21 to 30</source>
        <translation>Lecciones 21 a 30</translation>
    </message>
    <message>
        <source>Lessons 31 to 40</source>
        <translation>Lecciones 31 a 40</translation>
    </message>
    <message>
        <source>Lessons 41 to 50</source>
        <translation>Lecciones 41 a 50</translation>
    </message>
    <message>
        <source>Doodlewise - Lessons</source>
        <translation>Doodlewise - Lecciones</translation>
    </message>
    <message>
        <source>Lesson %1: %2</source>
        <translation>Lección %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n paso</numerusform>
            <numerusform>%n pasos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Dog</source>
        <translation>Perro</translation>
    </message>
    <message>
        <source>3D characters</source>
        <translation>Letras en 3D</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Cohete</translation>
    </message>
    <message>
        <source>Tumbler</source>
        <translation>Vaso</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Árbol</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>Bota</translation>
    </message>
    <message>
        <source>3D shapes</source>
        <translation>Formas en 3D</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Bandera</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Regalo</translation>
    </message>
    <message>
        <source>Fruit bowl</source>
        <translation>Frutero</translation>
    </message>
    <message>
        <source>Girl</source>
        <translation>Niña</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Madera</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Pez</translation>
    </message>
    <message>
        <source>Kite</source>
        <translation>Cometa</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Dragón</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Gato</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>Cubitos de hielo</translation>
    </message>
    <message>
        <source>Basket</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Hedgehog</source>
        <translation>Erizo</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Skateboard</source>
        <translation>Monopatín</translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>Pájaro</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Coche</translation>
    </message>
    <message>
        <source>Boy</source>
        <translation>Niño</translation>
    </message>
    <message>
        <source>Fence</source>
        <translation>Valla</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Túnel</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Edificios</translation>
    </message>
    <message>
        <source>Boat</source>
        <translation>Barco</translation>
    </message>
    <message>
        <source>Mailbox</source>
        <translation>Buzón</translation>
    </message>
    <message>
        <source>Monster</source>
        <translation>Monstruo</translation>
    </message>
    <message>
        <source>Baseball</source>
        <translation>Pelota de béisbol</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Oso</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Wishing well</source>
        <translation>Pozo de los deseos</translation>
    </message>
    <message>
        <source>Brick wall</source>
        <translation>Muro de ladrillos</translation>
    </message>
    <message>
        <source>Rug</source>
        <translation>Alfombra</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Edificio</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>Montañas</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Cara</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>Foot</source>
        <translation>Pie</translation>
    </message>
    <message>
        <source>Lips</source>
        <translation>Labios</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Ojo</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Ojos</translation>
    </message>
    <message>
        <source>Nose</source>
        <translation>Nariz</translation>
    </message>
    <message>
        <source>Ear</source>
        <translation>Oreja</translation>
    </message>
    <message>
        <source>Human figure</source>
        <translation>Figura humana</translation>
    </message>
</context>
<context>
    <name>LessonCoach</name>
    <message>
        <source>The steps of this lesson could not be read, so the drawing cannot be checked.</source>
        <translation>No se pudieron leer los pasos de esta lección, así que no se puede revisar el dibujo.</translation>
    </message>
</context>
<context>
    <name>LessonHandout</name>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>Doodlewise - Lesson %1 steps</source>
        <translation>Doodlewise - Lección %1, pasos</translation>
    </message>
    <message>
        <source>Lesson %1 steps</source>
        <translation>Lección %1, pasos</translation>
    </message>
</context>
<context>
    <name>LessonPageWindow</name>
    <message>
        <source>Use the provided examples and instructions to perform basic drawing practice in the area above.  Once you understand the lesson use pencil and paper to work through the lesson again.</source>
        <translation>Practica arriba con los dibujos y las instrucciones. Cuando entiendas la lección, vuelve a hacerla con lápiz y papel.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>&lt; Previous Page</source>
        <translation>&lt; Página anterior</translation>
    </message>
    <message>
        <source>Next Page &gt;</source>
        <translation>Página siguiente &gt;</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Goma</translation>
    </message>
    <message>
        <source>- Lighter</source>
        <translation>- Más claro</translation>
    </message>
    <message>
        <source>+ Darker</source>
        <translation>+ Más oscuro</translation>
    </message>
    <message>
        <source>Pen Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Óvalo</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Lesson page</source>
        <translation>Página de la lección</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Zona de dibujo</translation>
    </message>
    <message>
        <source>Clear drawing</source>
        <translation>Borrar el dibujo</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Return to index</source>
        <translation>Volver al índice</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>Más claro</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Más oscuro</translation>
    </message>
    <message>
        <source>Pen colors</source>
        <translation>Colores del lápiz</translation>
    </message>
    <message>
        <source>Pen size</source>
        <translation>Tamaño del lápiz</translation>
    </message>
    <message>
        <source>Bigger pen</source>
        <translation>Lápiz más grueso</translation>
    </message>
    <message>
        <source>Smaller pen</source>
        <translation>Lápiz más fino</translation>
    </message>
    <message>
        <source>Drawing tool</source>
        <translation>Herramienta de dibujo</translation>
    </message>
    <message>
        <source>Doodlewise - Lesson %1</source>
        <translation>Doodlewise - Lección %1</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>Check My Drawing</source>
        <translation>Revisar mi dibujo</translation>
    </message>
    <message>
        <source>Stars for how the step on the page came out</source>
        <translation>Estrellas según cómo te ha salido el paso</translation>
    </message>
    <message>
        <source>Save your drawing before you leave Lesson %1?</source>
        <translation>¿Guardas tu dibujo antes de salir de la lección %1?</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Guardado como %1</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Clear Drawing Space</source>
        <translation>Borrar la zona de dibujo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Return to Index</source>
        <translation>Volver al índice</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Óvalo</translation>
    </message>
    <message>
        <source>Smaller Pen</source>
        <translation>Lápiz más fino</translation>
    </message>
    <message>
        <source>Bigger Pen</source>
        <translation>Lápiz más grueso</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Doodlewise &amp;Help</source>
        <translation>&amp;Ayuda de Doodlewise</translation>
    </message>
    <message>
        <source>&amp;About Doodlewise</source>
        <translation>A&amp;cerca de Doodlewise</translation>
    </message>
    <message>
        <source>Check My Drawing</source>
        <translation>&amp;Revisar mi dibujo</translation>
    </message>
    <message>
        <source>Show Step Lines</source>
        <translation>&amp;Mostrar las líneas del paso</translation>
    </message>
    <message>
        <source>Print Lesson Steps…</source>
        <translation>Imprimir los pasos de la lección…</translation>
    </message>
</context>
<context>
    <name>PageArea</name>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>This page could not be read.</source>
        <translation>No se pudo leer esta página.</translation>
    </message>
</context>
<context>
    <name>PageLoader</name>
    <message>
        <source>Resources not found.  Please reinstall from original download. [702]</source>
        <translation>No se encuentran las páginas de las lecciones. Vuelve a instalar Doodlewise. [702]</translation>
    </message>
    <message>
        <source>Unable to open resources. [703]</source>
        <translation>No se pueden abrir las páginas de las lecciones. [703]</translation>
    </message>
</context>
<context>
    <name>PenSizeButtons</name>
    <message>
        <source>Pen size %1</source>
        <translation>Tamaño del lápiz %1</translation>
    </message>
</context>
<context>
    <name>PracticeSheet</name>
    <message>
        <source>Lesson %1</source>
        <translation>Lección %1</translation>
    </message>
    <message>
        <source>Continue your drawing practice below.</source>
        <translation>Sigue practicando aquí debajo.</translation>
    </message>
    <message>
        <source>Doodlewise - Lesson %1 practice sheet</source>
        <translation>Doodlewise - Lección %1, hoja de práctica</translation>
    </message>
    <message>
        <source>Lesson %1 practice sheet</source>
        <translation>Lección %1, hoja de práctica</translation>
    </message>
</context>
<context>
    <name>ProductTexts</name>
    <message>
        <source>Software developed by %1.</source>
        <translation>Programa creado por %1.</translation>
    </message>
    <message>
        <source>Interface graphics, lessons and artwork by %1.</source>
        <translation>Imágenes, lecciones y dibujos: %1.</translation>
    </message>
    <message>
        <source>%1 %2, copyright © 2026 %3. All rights reserved. Lesson pages may be printed for the learner&apos;s own practice.</source>
        <translation>%1 %2, copyright © 2026 %3. Todos los derechos reservados. Las páginas se pueden imprimir para practicar.</translation>
    </message>
    <message>
        <source>%1 %2 – drawing lessons. Copyright © 2026 %3. All rights reserved.</source>
        <translation>%1 %2 – lecciones de dibujo. Copyright © 2026 %3. Todos los derechos reservados.</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Don&apos;t Save</source>
        <translation>No guardar</translation>
    </message>
</context>
<context>
    <name>ScreenFit</name>
    <message>
        <source>This screen is smaller than %1 needs, so everything is shown smaller to fit. Some words may be hard to read. On a bigger screen, %1 is shown at its normal size.</source>
        <translation>Esta pantalla es más pequeña de lo que %1 necesita, así que todo se ve más pequeño y algunas palabras costarán de leer. En una pantalla más grande, %1 se ve a su tamaño normal.</translation>
    </message>
</context>
<context>
    <name>SketchCanv</name>
    <message>
        <source>Lesson %1</source>
        <translation>Lección %1</translation>
    </message>
</context>
<context>
    <name>SystemRequirement</name>
    <message>
        <source>This program requires %1 %2 or higher.</source>
        <translation>Este programa necesita %1 %2 o una versión más nueva.</translation>
    </message>
</context>
<context>
    <name>WholeFileWriter</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>es una tubería, no un archivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>it is a link to a folder, not to a file</source>
        <translation>es un enlace a una carpeta, no a un archivo</translation>
    </message>
    <message>
        <source>it is a link to a device, not to a file</source>
        <translation>es un enlace a un dispositivo, no a un archivo</translation>
    </message>
    <message>
        <source>it is a link to a pipe, not to a file</source>
        <translation>es un enlace a una tubería, no a un archivo</translation>
    </message>
    <message>
        <source>it is a link to a socket, not to a file</source>
        <translation>es un enlace a un socket, no a un archivo</translation>
    </message>
    <message>
        <source>it is a link to something that is not a file</source>
        <translation>es un enlace a algo que no es un archivo</translation>
    </message>
    <message>
        <source>it is a link to something that is not there</source>
        <translation>es un enlace a algo que no existe</translation>
    </message>
</context>
</TS>
