<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
    <context>
        <name>Page</name>
        <message>
            <source>Step %1 of %2</source>
            <extracomment>Over every page's instruction: %1 is the page's step, %2 how many the lesson has. Keep it short: it stands beside the progress dots.</extracomment>
            <translation>Paso %1 de %2</translation>
        </message>
    </context>
    <context>
        <name>lesson-01</name>
        <message>
            <source>Today you draw a dog. First, guides: press the - button for a thin pen and draw lightly, you will rub them out. Use the Oval tool for a long body and a circle for the head.</source>
            <extracomment>Page 1: step 1 of 6</extracomment>
            <translation>Hoy dibujas un perro. Primero, guías: pulsa el botón - para un lápiz fino y dibuja suave, luego las borrarás. Con la herramienta Óvalo, haz un cuerpo largo y un círculo para la cabeza.</translation>
        </message>
        <message>
            <source>More thin guides. Add a small oval for the nose. With the Line tool, draw the neck and four legs. Use the Pen for a curve: the tail.</source>
            <extracomment>Page 2: step 2 of 6</extracomment>
            <translation>Más guías finas. Añade un óvalo pequeño para el hocico. Con la herramienta Línea, dibuja el cuello y cuatro patas. Con el Lápiz, haz una curva: la cola.</translation>
        </message>
        <message>
            <source>Press the + button for a bold pen: now the real outline. Go round the head and the nose, along the back, under the tummy and down the chest.</source>
            <extracomment>Page 3: step 3 of 6</extracomment>
            <translation>Pulsa + para un lápiz grueso: ahora el contorno de verdad. Rodea la cabeza y el hocico, sigue por la espalda, bajo la barriga y baja por el pecho.</translation>
        </message>
        <message>
            <source>Rub out the guide ovals and the neck line with the Eraser. Give every leg some thickness and a round paw. Draw a tail that curls up, and a floppy ear.</source>
            <extracomment>Page 4: step 4 of 6</extracomment>
            <translation>Borra los óvalos guía y la línea del cuello con la Goma. Dale grosor a cada pata, con un pie redondo. Dibuja una cola enroscada y una oreja caída.</translation>
        </message>
        <message>
            <source>Rub out the last guides with the Eraser. Add a round, dark eye, a dark nose, a smiling mouth and a patch on the back.</source>
            <extracomment>Page 5: step 5 of 6</extracomment>
            <translation>Borra las últimas guías con la Goma. Añade un ojo redondo y oscuro, una nariz oscura, una boca sonriente y una mancha en la espalda.</translation>
        </message>
        <message>
            <source>Draw toes, fur lines on the chest and the ground with the Line tool. Last, pick the red from the colour strip: a collar with a round tag.</source>
            <extracomment>Page 6: step 6 of 6</extracomment>
            <translation>Dibuja los dedos, pelitos en el pecho y el suelo con la herramienta Línea. Al final, elige el rojo en la tira de colores: un collar con una chapa redonda.</translation>
        </message>
        <message>
            <source>the body oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el óvalo del cuerpo</translation>
        </message>
        <message>
            <source>the head circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el círculo de la cabeza</translation>
        </message>
        <message>
            <source>the nose oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el óvalo del hocico</translation>
        </message>
        <message>
            <source>the neck line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea del cuello</translation>
        </message>
        <message>
            <source>the legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las patas</translation>
        </message>
        <message>
            <source>the tail curve</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la curva de la cola</translation>
        </message>
        <message>
            <source>the head</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la cabeza</translation>
        </message>
        <message>
            <source>the back</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la espalda</translation>
        </message>
        <message>
            <source>the tummy</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la barriga</translation>
        </message>
        <message>
            <source>the chest</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el pecho</translation>
        </message>
        <message>
            <source>the tail</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la cola</translation>
        </message>
        <message>
            <source>the ear</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la oreja</translation>
        </message>
        <message>
            <source>the eye</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el ojo</translation>
        </message>
        <message>
            <source>the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la nariz</translation>
        </message>
        <message>
            <source>the mouth</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la boca</translation>
        </message>
        <message>
            <source>the patch</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la mancha</translation>
        </message>
        <message>
            <source>the toes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los dedos</translation>
        </message>
        <message>
            <source>the fur lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los pelitos</translation>
        </message>
        <message>
            <source>the ground</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el suelo</translation>
        </message>
        <message>
            <source>the collar</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el collar</translation>
        </message>
    </context>
    <context>
        <name>lesson-02</name>
        <message>
            <source>Today: block letters. With a thin pen, draw light guides: two long lines, a box for an H and a thin box for an I.</source>
            <extracomment>Page 7: step 1 of 6</extracomment>
            <translation>Hoy: letras en bloque. Con un lápiz fino, dibuja guías suaves: dos líneas largas, una caja para una H y una caja estrecha para una I.</translation>
        </message>
        <message>
            <source>Press the + button. With the Line tool, draw the front of the H and the I inside their boxes, with nice fat strokes.</source>
            <extracomment>Page 8: step 2 of 6</extracomment>
            <translation>Pulsa +. Con la herramienta Línea, dibuja el frente de la H y de la I dentro de sus cajas, con trazos bien gordos.</translation>
        </message>
        <message>
            <source>The letters go back, up and to the right. From the outside corners, draw short slanting lines, all pointing that way, all as long.</source>
            <extracomment>Page 9: step 3 of 6</extracomment>
            <translation>Las letras van hacia atrás, arriba y a la derecha. Desde las esquinas de fuera, dibuja líneas cortas inclinadas, todas hacia ese lado y todas igual de largas.</translation>
        </message>
        <message>
            <source>Go over the slanting lines and join their ends: the back edges. Leave out what a front hides: under the H's bar, the side starts at the bar.</source>
            <extracomment>Page 10: step 4 of 6</extracomment>
            <translation>Repasa las líneas inclinadas y une sus puntas: los bordes de atrás. Deja fuera lo que tapa el frente: bajo la barra de la H, el lado empieza en la barra.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Press the - button and shade each side with close, slanting lines. Leave the fronts white.</source>
            <extracomment>Page 11: step 5 of 6</extracomment>
            <translation>Borra las guías con la Goma. Pulsa - y sombrea cada lado con líneas inclinadas y juntas. Deja los frentes en blanco.</translation>
        </message>
        <message>
            <source>Pick the dark blue from the colour strip, press the + button and go over the front edges again. Add a few black sparkles.</source>
            <extracomment>Page 12: step 6 of 6</extracomment>
            <translation>Elige el azul oscuro en la tira de colores, pulsa + y repasa los bordes de delante. Añade unos destellos negros.</translation>
        </message>
        <message>
            <source>the long lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas largas</translation>
        </message>
        <message>
            <source>the box for the H</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la caja de la H</translation>
        </message>
        <message>
            <source>the box for the I</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la caja de la I</translation>
        </message>
        <message>
            <source>the front of the H</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el frente de la H</translation>
        </message>
        <message>
            <source>the front of the I</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el frente de la I</translation>
        </message>
        <message>
            <source>the slanting lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas inclinadas</translation>
        </message>
        <message>
            <source>the back edges</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los bordes de atrás</translation>
        </message>
        <message>
            <source>the shading lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el sombreado</translation>
        </message>
        <message>
            <source>the front edges</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los bordes de delante</translation>
        </message>
        <message>
            <source>the sparkles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los destellos</translation>
        </message>
    </context>
    <context>
        <name>lesson-03</name>
        <message>
            <source>Today you draw a rocket. With a thin pen, draw light guides: a long oval with the Oval tool, then a straight centre line through it with the Line tool.</source>
            <extracomment>Page 13: step 1 of 5</extracomment>
            <translation>Hoy dibujas un cohete. Con un lápiz fino, dibuja guías suaves: un óvalo largo con la herramienta Óvalo y una línea recta por el centro con la herramienta Línea.</translation>
        </message>
        <message>
            <source>Press the + button. Shape the body with the Pen: a pointed nose on the right and a flat end on the left. Add a swept-back fin above and one below.</source>
            <extracomment>Page 14: step 2 of 5</extracomment>
            <translation>Pulsa +. Dibuja el cuerpo con el Lápiz: una punta afilada a la derecha y un final plano a la izquierda. Añade una aleta inclinada arriba y otra abajo.</translation>
        </message>
        <message>
            <source>Use the Oval tool for a round window: a circle, then a smaller one inside it. With the Pen, draw a curve where the nose begins, and a thin fin in the middle.</source>
            <extracomment>Page 15: step 3 of 5</extracomment>
            <translation>Con la herramienta Óvalo, haz una ventana redonda: un círculo y otro más pequeño dentro. Con el Lápiz, dibuja una curva donde empieza la punta y una aleta fina en el medio.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Now the fire! Pick the red from the colour strip for a wavy flame out of the back, and the orange for a smaller flame inside it.</source>
            <extracomment>Page 16: step 4 of 5</extracomment>
            <translation>Borra las guías con la Goma. ¡Ahora el fuego! Elige el rojo en la tira de colores para una llama ondulada por detrás, y el naranja para una llama más pequeña dentro.</translation>
        </message>
        <message>
            <source>Pick the black again. Add round puffs of smoke with the Oval tool, a stripe round the body, speed lines and a few stars. Ready for take-off!</source>
            <extracomment>Page 17: step 5 of 5</extracomment>
            <translation>Vuelve a elegir el negro. Añade bolitas de humo con la herramienta Óvalo, una franja alrededor del cuerpo, líneas de velocidad y unas estrellas. ¡Listo para despegar!</translation>
        </message>
        <message>
            <source>the long oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el óvalo largo</translation>
        </message>
        <message>
            <source>the centre line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea del centro</translation>
        </message>
        <message>
            <source>the body</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el cuerpo</translation>
        </message>
        <message>
            <source>the fins</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las aletas</translation>
        </message>
        <message>
            <source>the window</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ventana</translation>
        </message>
        <message>
            <source>the smaller circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el círculo pequeño</translation>
        </message>
        <message>
            <source>the nose curve</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la curva de la punta</translation>
        </message>
        <message>
            <source>the thin fin</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la aleta fina</translation>
        </message>
        <message>
            <source>the flame</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la llama</translation>
        </message>
        <message>
            <source>the smaller flame</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la llama pequeña</translation>
        </message>
        <message>
            <source>the puffs of smoke</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las bolitas de humo</translation>
        </message>
        <message>
            <source>the stripe</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la franja</translation>
        </message>
        <message>
            <source>the speed lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas de velocidad</translation>
        </message>
        <message>
            <source>the stars</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las estrellas</translation>
        </message>
    </context>
    <context>
        <name>lesson-04</name>
        <message>
            <source>Today: a tumbler, a drinking glass. With a thin pen, draw light guides: a flat oval for the rim, a smaller one below, a centre line.</source>
            <extracomment>Page 18: step 1 of 5</extracomment>
            <translation>Hoy: un vaso. Con un lápiz fino, dibuja guías suaves: un óvalo plano para el borde, otro más pequeño debajo y una línea en el centro.</translation>
        </message>
        <message>
            <source>Press the + button. Go over the rim with the Pen. Join it to the bottom oval with two lines: the sides. Go over the front half of the bottom.</source>
            <extracomment>Page 19: step 2 of 5</extracomment>
            <translation>Pulsa +. Repasa el borde con el Lápiz. Únelo al óvalo de abajo con dos líneas: los lados. Repasa la mitad de delante del fondo.</translation>
        </message>
        <message>
            <source>A glass is thick. Use the Oval tool for a second oval just inside the rim. Draw a curve a little above the bottom: the thick base.</source>
            <extracomment>Page 20: step 3 of 5</extracomment>
            <translation>El vidrio es grueso. Con la herramienta Óvalo, haz un segundo óvalo justo dentro del borde. Dibuja una curva un poco encima del fondo: la base gruesa.</translation>
        </message>
        <message>
            <source>Pick the light blue and use the Oval tool: the water, halfway down. Pick the red for a straw on the rim: in the water it looks bent.</source>
            <extracomment>Page 21: step 4 of 5</extracomment>
            <translation>Elige el azul claro y la herramienta Óvalo: el agua, hasta la mitad. Elige el rojo para una pajita en el borde: dentro del agua parece doblada.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. In black again, add shine lines, bubbles, an ice cube and a line behind for the table.</source>
            <extracomment>Page 22: step 5 of 5</extracomment>
            <translation>Borra las guías con la Goma. Otra vez en negro, añade brillos, burbujas, un cubito de hielo y una línea detrás para la mesa.</translation>
        </message>
        <message>
            <source>the rim oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el óvalo del borde</translation>
        </message>
        <message>
            <source>the smaller oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el óvalo pequeño</translation>
        </message>
        <message>
            <source>the centre line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea del centro</translation>
        </message>
        <message>
            <source>the rim</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el borde</translation>
        </message>
        <message>
            <source>the sides</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los lados</translation>
        </message>
        <message>
            <source>the bottom</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el fondo</translation>
        </message>
        <message>
            <source>the second oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el segundo óvalo</translation>
        </message>
        <message>
            <source>the thick base</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la base gruesa</translation>
        </message>
        <message>
            <source>the water</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el agua</translation>
        </message>
        <message>
            <source>the straw</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la pajita</translation>
        </message>
        <message>
            <source>the shine lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los brillos</translation>
        </message>
        <message>
            <source>the bubbles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las burbujas</translation>
        </message>
        <message>
            <source>the ice cube</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el cubito de hielo</translation>
        </message>
        <message>
            <source>the table</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la mesa</translation>
        </message>
    </context>
    <context>
        <name>lesson-05</name>
        <message>
            <source>Today you draw a tree. With a thin pen, draw a big, light oval: a guide for the leaves. Use the Line tool for the ground, far below.</source>
            <extracomment>Page 23: step 1 of 5</extracomment>
            <translation>Hoy dibujas un árbol. Con un lápiz fino, dibuja un óvalo grande y suave: una guía para las hojas. Con la herramienta Línea, haz el suelo, mucho más abajo.</translation>
        </message>
        <message>
            <source>Press the + button. With the Pen, draw the trunk: two lines that curve out into roots at the ground. Stop them well below the oval.</source>
            <extracomment>Page 24: step 2 of 5</extracomment>
            <translation>Pulsa +. Con el Lápiz, dibuja el tronco: dos líneas que se abren en raíces junto al suelo. Termínalas bastante por debajo del óvalo.</translation>
        </message>
        <message>
            <source>Go round the oval with a bumpy line, like the edge of a cloud: the leaves. Add a few small bumps inside for clumps of leaves.</source>
            <extracomment>Page 25: step 3 of 5</extracomment>
            <translation>Rodea el óvalo con una línea con bultos, como el borde de una nube: las hojas. Añade unos bultitos dentro para los grupos de hojas.</translation>
        </message>
        <message>
            <source>Rub out the oval with the Eraser. Draw three branches, each with two sides: one straight up and one to each side.</source>
            <extracomment>Page 26: step 4 of 5</extracomment>
            <translation>Borra el óvalo con la Goma. Dibuja tres ramas, cada una con dos lados: una recta hacia arriba y una hacia cada lado.</translation>
        </message>
        <message>
            <source>Press the - button for bark lines and a knot hole. Pick the red for round apples in the leaves, then the green for grass. Well done!</source>
            <extracomment>Page 27: step 5 of 5</extracomment>
            <translation>Pulsa - para las rayas de la corteza y un agujero. Elige el rojo para unas manzanas redondas entre las hojas, y luego el verde para la hierba. ¡Muy bien!</translation>
        </message>
        <message>
            <source>the big oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el óvalo grande</translation>
        </message>
        <message>
            <source>the ground</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el suelo</translation>
        </message>
        <message>
            <source>the trunk</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el tronco</translation>
        </message>
        <message>
            <source>the leaves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las hojas</translation>
        </message>
        <message>
            <source>the clumps</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los grupos de hojas</translation>
        </message>
        <message>
            <source>the branches</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las ramas</translation>
        </message>
        <message>
            <source>the bark lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la corteza</translation>
        </message>
        <message>
            <source>the knot hole</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el agujero</translation>
        </message>
        <message>
            <source>the apples</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las manzanas</translation>
        </message>
        <message>
            <source>the grass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la hierba</translation>
        </message>
    </context>
    <context>
        <name>lesson-06</name>
        <message>
            <source>Today you draw a walking boot. With a thin pen and the Line tool, draw light guides: a tall box, a long, low box along its bottom and a ground line.</source>
            <extracomment>Page 28: step 1 of 6</extracomment>
            <translation>Hoy dibujas una bota de montaña. Con un lápiz fino y la herramienta Línea, dibuja guías suaves: una caja alta, una caja larga y baja debajo y una línea de suelo.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the outline with the Pen, rounding off the boxes: a curved toe at the front, a heel at the back and a gentle slope from the top down to the toe.</source>
            <extracomment>Page 29: step 2 of 6</extracomment>
            <translation>Pulsa +. Dibuja el contorno con el Lápiz, redondeando las cajas: una punta curva delante, un talón detrás y una bajada suave desde arriba hasta la punta.</translation>
        </message>
        <message>
            <source>Draw a thick sole along the bottom, standing on the ground line. Leave a small gap under the middle of the foot, between the heel and the front.</source>
            <extracomment>Page 30: step 3 of 6</extracomment>
            <translation>Dibuja una suela gruesa abajo, apoyada en la línea de suelo. Deja un hueco pequeño bajo el centro del pie, entre el talón y la punta.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw the toe cap, a padded edge round the top and the heel piece. Let a tall, square tongue stick up at the front.</source>
            <extracomment>Page 31: step 4 of 6</extracomment>
            <translation>Borra las guías con la Goma. Dibuja la puntera, un borde acolchado arriba y la pieza del talón. Deja que asome delante una lengüeta alta y cuadrada.</translation>
        </message>
        <message>
            <source>Use the Oval tool for a row of little lace holes down the front. Criss-cross the laces with the Line tool. Draw a loop at the back for pulling the boot on.</source>
            <extracomment>Page 32: step 5 of 6</extracomment>
            <translation>Con la herramienta Óvalo, haz una fila de agujeritos delante. Cruza los cordones con la herramienta Línea. Dibuja una lazada detrás para ponerse la bota.</translation>
        </message>
        <message>
            <source>Tie a bow at the top, its short tails hanging out in front. Add a tread under the sole. Last, pick the orange: stitches along the seams, short dashes with the Pen.</source>
            <extracomment>Page 33: step 6 of 6</extracomment>
            <translation>Haz un lazo arriba, con las puntas cortas colgando delante. Añade dibujo bajo la suela. Al final, elige el naranja: costuras, rayitas cortas con el Lápiz.</translation>
        </message>
        <message>
            <source>the tall box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la caja alta</translation>
        </message>
        <message>
            <source>the low box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la caja baja</translation>
        </message>
        <message>
            <source>the ground line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea de suelo</translation>
        </message>
        <message>
            <source>the outline</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el contorno</translation>
        </message>
        <message>
            <source>the sole</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la suela</translation>
        </message>
        <message>
            <source>the toe cap</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la puntera</translation>
        </message>
        <message>
            <source>the padded edge</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el borde acolchado</translation>
        </message>
        <message>
            <source>the heel piece</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la pieza del talón</translation>
        </message>
        <message>
            <source>the tongue</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la lengüeta</translation>
        </message>
        <message>
            <source>the lace holes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los agujeritos</translation>
        </message>
        <message>
            <source>the laces</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los cordones</translation>
        </message>
        <message>
            <source>the loop</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la lazada</translation>
        </message>
        <message>
            <source>the bow</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el lazo</translation>
        </message>
        <message>
            <source>the tread</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el dibujo de la suela</translation>
        </message>
        <message>
            <source>the stitches</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las costuras</translation>
        </message>
    </context>
    <context>
        <name>lesson-07</name>
        <message>
            <source>Today flat shapes become solid. With a thin pen, draw light guides: a square, a tall box, a triangle and a circle, with space between.</source>
            <extracomment>Page 34: step 1 of 5</extracomment>
            <translation>Hoy las formas planas se vuelven de verdad. Con un lápiz fino, dibuja guías suaves: un cuadrado, una caja alta, un triángulo y un círculo, con espacio entre ellos.</translation>
        </message>
        <message>
            <source>Light comes from the left. Make the square a cube: lines up from three corners, joined at the back. Shade its right side with lines.</source>
            <extracomment>Page 35: step 2 of 5</extracomment>
            <translation>La luz viene de la izquierda. Convierte el cuadrado en un cubo: líneas hacia arriba desde tres esquinas, unidas detrás. Sombrea su lado derecho con rayas.</translation>
        </message>
        <message>
            <source>For a can, use the Oval tool: a flat oval on top of the tall box. Go over the sides, round off the bottom and shade the right side with lines.</source>
            <extracomment>Page 36: step 3 of 5</extracomment>
            <translation>Para una lata, usa la herramienta Óvalo: un óvalo plano encima de la caja alta. Repasa los lados, redondea el fondo y sombrea el lado derecho con rayas.</translation>
        </message>
        <message>
            <source>Bend the cone's bottom into half an oval. Go over the circle and add a curve across it: a ball. Shade both on the right with lines.</source>
            <extracomment>Page 37: step 4 of 5</extracomment>
            <translation>Curva la base del cono en medio óvalo. Repasa el círculo y añade una curva que lo cruce: una pelota. Sombrea los dos a la derecha con rayas.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw a shadow on the ground to the right of each shape, away from the light.</source>
            <extracomment>Page 38: step 5 of 5</extracomment>
            <translation>Borra las guías con la Goma. Dibuja una sombra en el suelo a la derecha de cada forma, lejos de la luz.</translation>
        </message>
        <message>
            <source>the square</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el cuadrado</translation>
        </message>
        <message>
            <source>the tall box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la caja alta</translation>
        </message>
        <message>
            <source>the triangle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el triángulo</translation>
        </message>
        <message>
            <source>the circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el círculo</translation>
        </message>
        <message>
            <source>the back lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas de atrás</translation>
        </message>
        <message>
            <source>the shading lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el sombreado</translation>
        </message>
        <message>
            <source>the flat oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el óvalo plano</translation>
        </message>
        <message>
            <source>the sides</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los lados</translation>
        </message>
        <message>
            <source>the cone</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el cono</translation>
        </message>
        <message>
            <source>the curve</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la curva</translation>
        </message>
        <message>
            <source>the shadows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las sombras</translation>
        </message>
    </context>
    <context>
        <name>lesson-08</name>
        <message>
            <source>Today you draw a flag on a pole. With a thin pen and the Line tool, draw light guides: a tall line for the pole and a box beside its top for the flag.</source>
            <extracomment>Page 39: step 1 of 6</extracomment>
            <translation>Hoy dibujas una bandera en un mástil. Con un lápiz fino y la herramienta Línea, dibuja guías suaves: una línea alta para el mástil y una caja junto a su punta para la bandera.</translation>
        </message>
        <message>
            <source>Press the + button. Use the Oval tool for a ball on top of the pole. Make the pole thick with two lines down from the ball, and add a small stand.</source>
            <extracomment>Page 40: step 2 of 6</extracomment>
            <translation>Pulsa +. Con la herramienta Óvalo, haz una bola en la punta del mástil. Haz el mástil grueso con dos líneas que bajan de la bola, y añade una base pequeña.</translation>
        </message>
        <message>
            <source>Draw the top and the bottom of the flag as gentle waves, the same shape twice. Join them on the right with a short, curved edge.</source>
            <extracomment>Page 41: step 3 of 6</extracomment>
            <translation>Dibuja el borde de arriba y el de abajo de la bandera como olas suaves, la misma forma dos veces. Únelas a la derecha con un borde corto y curvo.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Press the - button for fold lines where the cloth bends, each from a bump in the top edge to the bump below.</source>
            <extracomment>Page 42: step 4 of 6</extracomment>
            <translation>Borra las guías con la Goma. Pulsa - para los pliegues donde la tela se dobla, cada uno desde una ola de arriba hasta la ola de abajo.</translation>
        </message>
        <message>
            <source>Now give your flag colours. Press the + button, pick the red from the colour strip and draw a star near the pole. Pick the dark blue for two wavy stripes across.</source>
            <extracomment>Page 43: step 5 of 6</extracomment>
            <translation>Ahora dale colores a tu bandera. Pulsa +, elige el rojo en la tira de colores y dibuja una estrella cerca del mástil. Elige el azul oscuro para dos franjas onduladas.</translation>
        </message>
        <message>
            <source>Pick the black again for two small rings that tie the flag to the pole, and a few wind lines. Last, pick the green for grass at the bottom.</source>
            <extracomment>Page 44: step 6 of 6</extracomment>
            <translation>Vuelve al negro para dos anillas que sujetan la bandera al mástil, y unas líneas de viento. Al final, elige el verde para la hierba de abajo.</translation>
        </message>
        <message>
            <source>the pole line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea del mástil</translation>
        </message>
        <message>
            <source>the box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la caja</translation>
        </message>
        <message>
            <source>the ball</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la bola</translation>
        </message>
        <message>
            <source>the pole</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el mástil</translation>
        </message>
        <message>
            <source>the stand</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la base</translation>
        </message>
        <message>
            <source>the top</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el borde de arriba</translation>
        </message>
        <message>
            <source>the bottom</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el borde de abajo</translation>
        </message>
        <message>
            <source>the curved edge</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el borde curvo</translation>
        </message>
        <message>
            <source>the fold lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los pliegues</translation>
        </message>
        <message>
            <source>the star</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la estrella</translation>
        </message>
        <message>
            <source>the stripes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las franjas</translation>
        </message>
        <message>
            <source>the rings</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las anillas</translation>
        </message>
        <message>
            <source>the wind lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas de viento</translation>
        </message>
        <message>
            <source>the grass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la hierba</translation>
        </message>
    </context>
    <context>
        <name>lesson-09</name>
        <message>
            <source>Today you draw a present. With a thin pen and the Line tool, draw light guides: a big square, and a line down its middle.</source>
            <extracomment>Page 45: step 1 of 7</extracomment>
            <translation>Hoy dibujas un regalo. Con un lápiz fino y la herramienta Línea, dibuja guías suaves: un cuadrado grande y una línea por el medio.</translation>
        </message>
        <message>
            <source>Press the + button and go over the square. Draw lines back from three corners, all slanting the same way. Join them: the top and the side.</source>
            <extracomment>Page 46: step 2 of 7</extracomment>
            <translation>Pulsa + y repasa el cuadrado. Dibuja líneas hacia atrás desde tres esquinas, todas inclinadas igual. Únelas: la tapa y el lado.</translation>
        </message>
        <message>
            <source>Draw a ribbon down the middle of the front and back over the top. Add a second ribbon across the top and down the side.</source>
            <extracomment>Page 47: step 3 of 7</extracomment>
            <translation>Dibuja una cinta por el centro del frente que sigue hacia atrás por encima. Añade una segunda cinta cruzando la tapa y bajando por el lado.</translation>
        </message>
        <message>
            <source>Rub out the middle line with the Eraser. Draw the edge of the lid across the front and the side, a little below the top. Stop at the ribbons.</source>
            <extracomment>Page 48: step 4 of 7</extracomment>
            <translation>Borra la línea del medio con la Goma. Dibuja el borde de la tapa por el frente y el lado, un poco por debajo de arriba. Para en las cintas.</translation>
        </message>
        <message>
            <source>Now the bow, with the Oval tool: a wide oval on each side of the place where the ribbons cross, then a small one in the middle, the knot.</source>
            <extracomment>Page 49: step 5 of 7</extracomment>
            <translation>Ahora el lazo, con la herramienta Óvalo: un óvalo ancho a cada lado de donde se cruzan las cintas, y uno pequeño en el medio, el nudo.</translation>
        </message>
        <message>
            <source>Draw two ribbon ends hanging from the knot, each with a notch. Rub out the lines inside them with the Eraser. Add a fold in each loop.</source>
            <extracomment>Page 50: step 6 of 7</extracomment>
            <translation>Dibuja dos puntas de cinta que cuelgan del nudo, cada una con un corte. Borra las líneas de dentro con la Goma. Añade un pliegue en cada lazada.</translation>
        </message>
        <message>
            <source>Tie a gift tag to the ribbon. Then pick the red for dots on the paper, and the green for little stars. Who is it for?</source>
            <extracomment>Page 51: step 7 of 7</extracomment>
            <translation>Ata una etiqueta a la cinta. Luego elige el rojo para puntos en el papel, y el verde para estrellitas. ¿Para quién es?</translation>
        </message>
        <message>
            <source>the big square</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el cuadrado grande</translation>
        </message>
        <message>
            <source>the middle line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea del medio</translation>
        </message>
        <message>
            <source>the square</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el cuadrado</translation>
        </message>
        <message>
            <source>the top and the side</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la tapa y el lado</translation>
        </message>
        <message>
            <source>the ribbon</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la cinta</translation>
        </message>
        <message>
            <source>the second ribbon</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la segunda cinta</translation>
        </message>
        <message>
            <source>the edge of the lid</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el borde de la tapa</translation>
        </message>
        <message>
            <source>the left oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el óvalo izquierdo</translation>
        </message>
        <message>
            <source>the right oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el óvalo derecho</translation>
        </message>
        <message>
            <source>the knot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el nudo</translation>
        </message>
        <message>
            <source>the left ribbon end</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la punta izquierda</translation>
        </message>
        <message>
            <source>the right ribbon end</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la punta derecha</translation>
        </message>
        <message>
            <source>the folds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los pliegues</translation>
        </message>
        <message>
            <source>the gift tag</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la etiqueta</translation>
        </message>
        <message>
            <source>the dots</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los puntos</translation>
        </message>
        <message>
            <source>the stars</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las estrellas</translation>
        </message>
    </context>
    <context>
        <name>lesson-10</name>
        <message>
            <source>Today you draw a bowl of fruit. Use the Oval tool for a wide, flat oval: the top of the bowl. With the Pen, draw a big curve under it for the bowl.</source>
            <extracomment>Page 52: step 1 of 7</extracomment>
            <translation>Hoy dibujas un frutero. Con la herramienta Óvalo, haz un óvalo ancho y plano: la parte de arriba. Con el Lápiz, dibuja debajo una curva grande para el frutero.</translation>
        </message>
        <message>
            <source>Use the Oval tool for a second oval just inside the first: the rim. With the Line tool, add a short foot and a line for the table.</source>
            <extracomment>Page 53: step 2 of 7</extracomment>
            <translation>Con la herramienta Óvalo, haz un segundo óvalo justo dentro del primero: el borde. Con la herramienta Línea, añade un pie corto y una línea para la mesa.</translation>
        </message>
        <message>
            <source>Now the fruit, with the Oval tool. Draw a big circle for an orange at the back. For a pear, draw a small oval, then a bigger circle over its bottom.</source>
            <extracomment>Page 54: step 3 of 7</extracomment>
            <translation>Ahora la fruta, con la herramienta Óvalo. Un círculo grande para una naranja al fondo. Para una pera, un óvalo pequeño y luego un círculo más grande sobre su parte de abajo.</translation>
        </message>
        <message>
            <source>Add a circle for an apple in front of the orange, on the left. Add a flat oval for a lemon, lying in front of the orange on the right.</source>
            <extracomment>Page 55: step 4 of 7</extracomment>
            <translation>Añade un círculo para una manzana delante de la naranja, a la izquierda. Añade un óvalo plano para un limón, tumbado delante de la naranja a la derecha.</translation>
        </message>
        <message>
            <source>Add a bunch of grapes hanging over the edge of the bowl: lots of small circles with the Oval tool, close together. Give them a stalk.</source>
            <extracomment>Page 56: step 5 of 7</extracomment>
            <translation>Añade un racimo de uvas que cuelga por el borde: muchos circulitos juntos con la herramienta Óvalo. Ponle un tallo.</translation>
        </message>
        <message>
            <source>Give the apple and the pear little stems, and the lemon a point at each end. Pick the green for a leaf on the apple, and the orange for tiny dots on the orange.</source>
            <extracomment>Page 57: step 6 of 7</extracomment>
            <translation>Pon rabitos a la manzana y a la pera, y una punta en cada extremo del limón. Elige el verde para una hoja en la manzana, y el naranja para puntitos en la naranja.</translation>
        </message>
        <message>
            <source>Pick the black again and press the - button for a few shine marks on the fruit. Last, pick the dark blue for a zigzag round the bowl. Lovely!</source>
            <extracomment>Page 58: step 7 of 7</extracomment>
            <translation>Vuelve al negro y pulsa - para unos brillos en la fruta. Al final, elige el azul oscuro para un zigzag alrededor del frutero. ¡Precioso!</translation>
        </message>
        <message>
            <source>the flat oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el óvalo plano</translation>
        </message>
        <message>
            <source>the bowl</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el frutero</translation>
        </message>
        <message>
            <source>the rim</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el borde</translation>
        </message>
        <message>
            <source>the foot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el pie</translation>
        </message>
        <message>
            <source>the table</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la mesa</translation>
        </message>
        <message>
            <source>the orange</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la naranja</translation>
        </message>
        <message>
            <source>the small oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el óvalo pequeño</translation>
        </message>
        <message>
            <source>the bigger circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el círculo más grande</translation>
        </message>
        <message>
            <source>the apple</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la manzana</translation>
        </message>
        <message>
            <source>the lemon</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el limón</translation>
        </message>
        <message>
            <source>the grapes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las uvas</translation>
        </message>
        <message>
            <source>the stalk</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el tallo</translation>
        </message>
        <message>
            <source>the stems</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los rabitos</translation>
        </message>
        <message>
            <source>the points</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las puntas</translation>
        </message>
        <message>
            <source>the leaf</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la hoja</translation>
        </message>
        <message>
            <source>the dots</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los puntitos</translation>
        </message>
        <message>
            <source>the shine marks</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los brillos</translation>
        </message>
        <message>
            <source>the zigzag</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el zigzag</translation>
        </message>
    </context>
    <context>
        <name>lesson-11</name>
        <message>
            <source>Today you draw a girl. With a thin pen, draw light guides: an oval for her head, a centre line, a line for her eyes and a tall dress shape.</source>
            <extracomment>Page 59: step 1 of 5</extracomment>
            <translation>Hoy dibujas una niña. Con un lápiz fino, dibuja guías suaves: un óvalo para la cabeza, una línea en el centro, una línea para los ojos y la forma alta del vestido.</translation>
        </message>
        <message>
            <source>Add thin lines for her arms and legs. Then press the + button: draw her cheeks and chin, and her hair with a fringe and two bunches.</source>
            <extracomment>Page 60: step 2 of 5</extracomment>
            <translation>Añade líneas finas para los brazos y las piernas. Luego pulsa +: dibuja sus mejillas y su barbilla, y el pelo con flequillo y dos coletas.</translation>
        </message>
        <message>
            <source>Draw two short lines for her neck. Add two dark eyes on the eye line, with eyebrows above, a small nose and a happy smile.</source>
            <extracomment>Page 61: step 3 of 5</extracomment>
            <translation>Dibuja dos líneas cortas para el cuello. Añade dos ojos oscuros en la línea de los ojos, con cejas encima, una nariz pequeña y una sonrisa alegre.</translation>
        </message>
        <message>
            <source>Rub out the head oval and eye line with the Eraser. Draw her dress, hands with the Oval tool, then her arms, legs and shoes.</source>
            <extracomment>Page 62: step 4 of 5</extracomment>
            <translation>Borra el óvalo de la cabeza y la línea de los ojos con la Goma. Dibuja su vestido, las manos con la herramienta Óvalo, y luego los brazos, las piernas y los zapatos.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Add a collar with buttons and a belt. Last, pick the pink: bobbles on her bunches and round cheeks.</source>
            <extracomment>Page 63: step 5 of 5</extracomment>
            <translation>Borra las guías con la Goma. Añade un cuello con botones y un cinturón. Al final, elige el rosa: bolitas en las coletas y mejillas redondas.</translation>
        </message>
        <message>
            <source>the head oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el óvalo de la cabeza</translation>
        </message>
        <message>
            <source>the centre line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea del centro</translation>
        </message>
        <message>
            <source>the eye line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea de los ojos</translation>
        </message>
        <message>
            <source>the dress shape</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la forma del vestido</translation>
        </message>
        <message>
            <source>the arm lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas de los brazos</translation>
        </message>
        <message>
            <source>the leg lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas de las piernas</translation>
        </message>
        <message>
            <source>the chin</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la barbilla</translation>
        </message>
        <message>
            <source>the hair</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el pelo</translation>
        </message>
        <message>
            <source>the neck</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el cuello</translation>
        </message>
        <message>
            <source>the eyes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los ojos</translation>
        </message>
        <message>
            <source>the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la nariz</translation>
        </message>
        <message>
            <source>the smile</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la sonrisa</translation>
        </message>
        <message>
            <source>the dress</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el vestido</translation>
        </message>
        <message>
            <source>the hands</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las manos</translation>
        </message>
        <message>
            <source>the arms</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los brazos</translation>
        </message>
        <message>
            <source>the legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las piernas</translation>
        </message>
        <message>
            <source>the collar</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el cuello del vestido</translation>
        </message>
        <message>
            <source>the belt</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el cinturón</translation>
        </message>
        <message>
            <source>the bobbles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las bolitas</translation>
        </message>
        <message>
            <source>the cheeks</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las mejillas</translation>
        </message>
    </context>
    <context>
        <name>lesson-12</name>
        <message>
            <source>Today you draw wood: a plank and a log. With a thin pen, draw light guides: a long, flat box with the Line tool, and a tall oval on the right with two lines going back.</source>
            <extracomment>Page 64: step 1 of 5</extracomment>
            <translation>Hoy dibujas madera: una tabla y un tronco. Con un lápiz fino, dibuja guías suaves: una caja larga y plana con la herramienta Línea, y a la derecha un óvalo alto con dos líneas hacia atrás.</translation>
        </message>
        <message>
            <source>Press the + button. Go over the plank with the Line tool. With the Pen, draw the log: its round end, its long sides and a bumpy ring inside the end for the bark.</source>
            <extracomment>Page 65: step 2 of 5</extracomment>
            <translation>Pulsa +. Repasa la tabla con la herramienta Línea. Con el Lápiz, dibuja el tronco: su extremo redondo, sus lados largos y un anillo irregular en el extremo para la corteza.</translation>
        </message>
        <message>
            <source>Now the rings of the log. Start with a small ring near the middle, then draw bigger rings around it. Let each ring wobble a little, like a real tree.</source>
            <extracomment>Page 66: step 3 of 5</extracomment>
            <translation>Ahora los anillos del tronco. Empieza con un anillo pequeño cerca del centro y dibuja anillos más grandes alrededor. Que cada anillo tiemble un poco, como en un árbol de verdad.</translation>
        </message>
        <message>
            <source>Pick the brown for the grain. With the Oval tool, draw a knot: an oval, a smaller one and a dark middle. Add wavy lines that bend round it like water round a stone.</source>
            <extracomment>Page 67: step 4 of 5</extracomment>
            <translation>Elige el marrón para las vetas. Con la herramienta Óvalo, dibuja un nudo: un óvalo, otro más pequeño y un centro oscuro. Añade líneas onduladas que lo rodean como el agua a una piedra.</translation>
        </message>
        <message>
            <source>Still in brown, finish with rough bark lines along the log and a crack in its end. Add short curves on the end of the plank and lines along its front.</source>
            <extracomment>Page 68: step 5 of 5</extracomment>
            <translation>Todavía en marrón, termina con rayas de corteza a lo largo del tronco y una grieta en su extremo. Añade curvas cortas en el extremo de la tabla y líneas en su frente.</translation>
        </message>
        <message>
            <source>the flat box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la caja plana</translation>
        </message>
        <message>
            <source>the tall oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el óvalo alto</translation>
        </message>
        <message>
            <source>the two lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las dos líneas</translation>
        </message>
        <message>
            <source>the plank</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la tabla</translation>
        </message>
        <message>
            <source>the round end</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el extremo redondo</translation>
        </message>
        <message>
            <source>the long sides</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los lados largos</translation>
        </message>
        <message>
            <source>the bark</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la corteza</translation>
        </message>
        <message>
            <source>the rings</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los anillos</translation>
        </message>
        <message>
            <source>the knot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el nudo</translation>
        </message>
        <message>
            <source>the wavy lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas onduladas</translation>
        </message>
        <message>
            <source>the bark lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las rayas de corteza</translation>
        </message>
        <message>
            <source>the crack</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la grieta</translation>
        </message>
        <message>
            <source>the short curves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las curvas cortas</translation>
        </message>
        <message>
            <source>the front lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas del frente</translation>
        </message>
    </context>
    <context>
        <name>lesson-13</name>
        <message>
            <source>Today: a window. With a thin pen, draw light guides: a tall box with a cross, a rod line above it and a sill line below.</source>
            <extracomment>Page 69: step 1 of 5</extracomment>
            <translation>Hoy: una ventana. Con un lápiz fino, dibuja guías suaves: una caja alta con una cruz, una línea encima para la barra y otra debajo para el alféizar.</translation>
        </message>
        <message>
            <source>Press the + button. Use the Oval tool for a ball at each end of the rod line. Draw the rod and two curtains, pulled in at the middle.</source>
            <extracomment>Page 70: step 2 of 5</extracomment>
            <translation>Pulsa +. Con la herramienta Óvalo, haz una bola en cada extremo de la línea de la barra. Dibuja la barra y dos cortinas, recogidas en el medio.</translation>
        </message>
        <message>
            <source>Between the curtains, go over the frame, the glass with a bar down and across, and the sill. Stop each line at the curtains.</source>
            <extracomment>Page 71: step 3 of 5</extracomment>
            <translation>Entre las cortinas, repasa el marco, el cristal con una barra de arriba abajo y otra de lado a lado, y el alféizar. Para cada línea en las cortinas.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Tie each curtain with a band, and draw long folds above and below it. Add a sun and a cloud outside.</source>
            <extracomment>Page 72: step 4 of 5</extracomment>
            <translation>Borra las guías con la Goma. Ata cada cortina con una cinta y dibuja pliegues largos encima y debajo. Añade un sol y una nube fuera.</translation>
        </message>
        <message>
            <source>Draw a pot on the sill and rub out the lines inside it with the Eraser. Pick the green for stems and leaves, the red for Oval tool flowers.</source>
            <extracomment>Page 73: step 5 of 5</extracomment>
            <translation>Dibuja una maceta en el alféizar y borra las líneas de dentro con la Goma. Elige el verde para tallos y hojas, y el rojo para flores con el Óvalo.</translation>
        </message>
        <message>
            <source>the tall box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la caja alta</translation>
        </message>
        <message>
            <source>the cross</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la cruz</translation>
        </message>
        <message>
            <source>the rod line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea de la barra</translation>
        </message>
        <message>
            <source>the sill line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea del alféizar</translation>
        </message>
        <message>
            <source>the balls</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las bolas</translation>
        </message>
        <message>
            <source>the rod</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la barra</translation>
        </message>
        <message>
            <source>the curtains</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las cortinas</translation>
        </message>
        <message>
            <source>the frame</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el marco</translation>
        </message>
        <message>
            <source>the glass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el cristal</translation>
        </message>
        <message>
            <source>the sill</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el alféizar</translation>
        </message>
        <message>
            <source>the bands</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las cintas</translation>
        </message>
        <message>
            <source>the folds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los pliegues</translation>
        </message>
        <message>
            <source>the sun</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el sol</translation>
        </message>
        <message>
            <source>the cloud</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la nube</translation>
        </message>
        <message>
            <source>the pot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la maceta</translation>
        </message>
        <message>
            <source>the stems</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los tallos</translation>
        </message>
        <message>
            <source>the flowers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las flores</translation>
        </message>
    </context>
    <context>
        <name>lesson-14</name>
        <message>
            <source>Today you draw a fish. With a thin pen, draw light guides: a long oval for the body, a line through its middle and a triangle at the back for the tail.</source>
            <extracomment>Page 74: step 1 of 5</extracomment>
            <translation>Hoy dibujas un pez. Con un lápiz fino, dibuja guías suaves: un óvalo largo para el cuerpo, una línea por el medio y un triángulo detrás para la cola.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the body with the Pen: round at the front and narrow at the back. Add a big tail with a notch in the middle.</source>
            <extracomment>Page 75: step 2 of 5</extracomment>
            <translation>Pulsa +. Dibuja el cuerpo con el Lápiz: redondo delante y estrecho detrás. Añade una cola grande con un corte en el medio.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Now the fins: a big fin on the back, two small ones underneath and one on the side, just behind the head.</source>
            <extracomment>Page 76: step 3 of 5</extracomment>
            <translation>Borra las guías con la Goma. Ahora las aletas: una grande en el lomo, dos pequeñas debajo y una en el costado, justo detrás de la cabeza.</translation>
        </message>
        <message>
            <source>Use the Oval tool for a big round eye with a dark middle. Draw a small mouth at the front. Add a curved line for the gill.</source>
            <extracomment>Page 77: step 4 of 5</extracomment>
            <translation>Con la herramienta Óvalo, haz un ojo grande y redondo con el centro oscuro. Dibuja una boca pequeña delante. Añade una línea curva para la agalla.</translation>
        </message>
        <message>
            <source>Make it a goldfish: pick the orange for rows of little curved scales and thin lines on the fins and the tail. Pick the light blue for bubbles near the mouth.</source>
            <extracomment>Page 78: step 5 of 5</extracomment>
            <translation>Conviértelo en un pez de colores: elige el naranja para filas de escamas curvas y rayas finas en las aletas y la cola. Elige el azul claro para burbujas junto a la boca.</translation>
        </message>
        <message>
            <source>the long oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el óvalo largo</translation>
        </message>
        <message>
            <source>the middle line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea del medio</translation>
        </message>
        <message>
            <source>the triangle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el triángulo</translation>
        </message>
        <message>
            <source>the body</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el cuerpo</translation>
        </message>
        <message>
            <source>the tail</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la cola</translation>
        </message>
        <message>
            <source>the big fin</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la aleta grande</translation>
        </message>
        <message>
            <source>the small fins</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las aletas pequeñas</translation>
        </message>
        <message>
            <source>the side fin</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la aleta del costado</translation>
        </message>
        <message>
            <source>the eye</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el ojo</translation>
        </message>
        <message>
            <source>the mouth</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la boca</translation>
        </message>
        <message>
            <source>the gill</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la agalla</translation>
        </message>
        <message>
            <source>the scales</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las escamas</translation>
        </message>
        <message>
            <source>the thin lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las rayas finas</translation>
        </message>
        <message>
            <source>the bubbles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las burbujas</translation>
        </message>
    </context>
    <context>
        <name>lesson-15</name>
        <message>
            <source>Today you draw a kite. With a thin pen and the Line tool, draw a long, leaning guide line. Cross it near the top with a shorter line.</source>
            <extracomment>Page 79: step 1 of 6</extracomment>
            <translation>Hoy dibujas una cometa. Con un lápiz fino y la herramienta Línea, dibuja una línea guía larga e inclinada. Crúzala cerca de arriba con una línea más corta.</translation>
        </message>
        <message>
            <source>Press the + button. Join the four ends of the lines with the Line tool. Now you have the diamond shape of the kite.</source>
            <extracomment>Page 80: step 2 of 6</extracomment>
            <translation>Pulsa +. Une los cuatro extremos de las líneas con la herramienta Línea. Ya tienes la forma de rombo de la cometa.</translation>
        </message>
        <message>
            <source>Draw the two sticks of the kite, each with two lines close together. Put a dark knot where they cross.</source>
            <extracomment>Page 81: step 3 of 6</extracomment>
            <translation>Dibuja las dos varillas de la cometa, cada una con dos líneas muy juntas. Pon un nudo oscuro donde se cruzan.</translation>
        </message>
        <message>
            <source>Rub out the guide lines with the Eraser. Switch to the Pen. Draw a long, wavy tail that hangs from the bottom point of the kite.</source>
            <extracomment>Page 82: step 4 of 6</extracomment>
            <translation>Borra las líneas guía con la Goma. Cambia al Lápiz. Dibuja una cola larga y ondulada que cuelga de la punta de abajo de la cometa.</translation>
        </message>
        <message>
            <source>Pick the red from the colour strip. Tie three bows on the tail: each is two small triangles, one on each side, touching at their points.</source>
            <extracomment>Page 83: step 5 of 6</extracomment>
            <translation>Elige el rojo en la tira de colores. Ata tres lazos en la cola: cada uno son dos triangulitos, uno a cada lado, que se tocan por la punta.</translation>
        </message>
        <message>
            <source>In black, draw the string to the bottom right corner, clouds and wind lines. Last, pick the orange for stripes in two parts of the kite.</source>
            <extracomment>Page 84: step 6 of 6</extracomment>
            <translation>En negro, dibuja el hilo hasta la esquina de abajo a la derecha, nubes y líneas de viento. Al final, elige el naranja para rayas en dos partes de la cometa.</translation>
        </message>
        <message>
            <source>the long line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea larga</translation>
        </message>
        <message>
            <source>the shorter line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea más corta</translation>
        </message>
        <message>
            <source>the diamond</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el rombo</translation>
        </message>
        <message>
            <source>the long stick</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la varilla larga</translation>
        </message>
        <message>
            <source>the short stick</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la varilla corta</translation>
        </message>
        <message>
            <source>the knot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el nudo</translation>
        </message>
        <message>
            <source>the tail</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la cola</translation>
        </message>
        <message>
            <source>the bows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los lazos</translation>
        </message>
        <message>
            <source>the string</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el hilo</translation>
        </message>
        <message>
            <source>the clouds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las nubes</translation>
        </message>
        <message>
            <source>the wind lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas de viento</translation>
        </message>
        <message>
            <source>the stripes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las rayas</translation>
        </message>
    </context>
    <context>
        <name>lesson-16</name>
        <message>
            <source>Today you draw a dragon. With a thin pen, draw light guides: a circle for the head, a big oval for the body, a line for the neck and a long curve for the tail.</source>
            <extracomment>Page 85: step 1 of 6</extracomment>
            <translation>Hoy dibujas un dragón. Con un lápiz fino, dibuja guías suaves: un círculo para la cabeza, un óvalo grande para el cuerpo, una línea para el cuello y una curva larga para la cola.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the head with the Pen: a round top and a long snout in front. Add a thick neck with two curved lines down to the body.</source>
            <extracomment>Page 86: step 2 of 6</extracomment>
            <translation>Pulsa +. Dibuja la cabeza con el Lápiz: redonda por arriba y con un hocico largo delante. Añade un cuello grueso con dos líneas curvas que bajan hasta el cuerpo.</translation>
        </message>
        <message>
            <source>Draw the round back and the belly over the big oval. Let the tail get thinner along its curve, and give it a pointed tip, like an arrow.</source>
            <extracomment>Page 87: step 3 of 6</extracomment>
            <translation>Dibuja el lomo redondo y la barriga sobre el óvalo grande. Haz que la cola sea más fina a lo largo de la curva y dale una punta afilada, como una flecha.</translation>
        </message>
        <message>
            <source>Draw a big back leg and a front leg: round at the top, thin at the ankle, with a long clawed foot. Rub out the belly inside them with the Eraser. Add two far legs, bent the same way.</source>
            <extracomment>Page 88: step 4 of 6</extracomment>
            <translation>Dibuja una pata trasera grande y una pata delantera: redondas arriba, finas en el tobillo, con un pie largo con garras. Borra la barriga de dentro con la Goma. Añade dos patas del fondo, dobladas igual.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw spikes along the back and tail, stripes under the neck, a big wing with a wavy edge and two bones, and two horns.</source>
            <extracomment>Page 89: step 5 of 6</extracomment>
            <translation>Borra las guías con la Goma. Dibuja pinchos en el lomo y la cola, rayas bajo el cuello, un ala grande con el borde ondulado y dos huesos, y dos cuernos.</translation>
        </message>
        <message>
            <source>Finish the face: a round eye with a brow, a nostril and a smile. Add a puff of smoke from the nose. Your dragon is done!</source>
            <extracomment>Page 90: step 6 of 6</extracomment>
            <translation>Termina la cara: un ojo redondo con una ceja, una fosa nasal y una sonrisa. Añade una nube de humo que sale de la nariz. ¡Tu dragón está listo!</translation>
        </message>
        <message>
            <source>the head circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el círculo de la cabeza</translation>
        </message>
        <message>
            <source>the body oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el óvalo del cuerpo</translation>
        </message>
        <message>
            <source>the neck line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea del cuello</translation>
        </message>
        <message>
            <source>the tail curve</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la curva de la cola</translation>
        </message>
        <message>
            <source>the head</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la cabeza</translation>
        </message>
        <message>
            <source>the neck</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el cuello</translation>
        </message>
        <message>
            <source>the back and the belly</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el lomo y la barriga</translation>
        </message>
        <message>
            <source>the tail</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la cola</translation>
        </message>
        <message>
            <source>the tip</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la punta</translation>
        </message>
        <message>
            <source>the far legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las patas del fondo</translation>
        </message>
        <message>
            <source>the back leg</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la pata trasera</translation>
        </message>
        <message>
            <source>the front leg</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la pata delantera</translation>
        </message>
        <message>
            <source>the spikes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los pinchos</translation>
        </message>
        <message>
            <source>the stripes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las rayas</translation>
        </message>
        <message>
            <source>the wing</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el ala</translation>
        </message>
        <message>
            <source>the horns</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los cuernos</translation>
        </message>
        <message>
            <source>the eye</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el ojo</translation>
        </message>
        <message>
            <source>the nostril</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la fosa nasal</translation>
        </message>
        <message>
            <source>the smile</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la sonrisa</translation>
        </message>
        <message>
            <source>the puff of smoke</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la nube de humo</translation>
        </message>
    </context>
    <context>
        <name>lesson-17</name>
        <message>
            <source>Today you draw a cat. With a thin pen, draw light guides: a circle for the head, a big oval for the body and a line down the middle.</source>
            <extracomment>Page 91: step 1 of 5</extracomment>
            <translation>Hoy dibujas un gato. Con un lápiz fino, dibuja guías suaves: un círculo para la cabeza, un óvalo grande para el cuerpo y una línea que baja por el medio.</translation>
        </message>
        <message>
            <source>Press the + button. With the Pen, draw two pointed ears on top of the circle and fluffy, zigzag cheeks at the sides.</source>
            <extracomment>Page 92: step 2 of 5</extracomment>
            <translation>Pulsa +. Con el Lápiz, dibuja dos orejas puntiagudas encima del círculo y, a los lados, unos mofletes peludos en zigzag.</translation>
        </message>
        <message>
            <source>Oval tool: four flat paws at the bottom. Pen: the body round the big oval, two front legs and a round hip on each side.</source>
            <extracomment>Page 93: step 3 of 5</extracomment>
            <translation>Herramienta Óvalo: cuatro patitas planas abajo. Lápiz: el cuerpo alrededor del óvalo grande, dos patas delanteras y una cadera redonda a cada lado.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw eyes with tall pupils, a nose, a &quot;w&quot; mouth and whiskers, and a long tail curling up.</source>
            <extracomment>Page 94: step 4 of 5</extracomment>
            <translation>Borra las guías con la Goma. Dibuja ojos con pupilas alargadas, una nariz, una boca en forma de «w», bigotes y una cola larga que se enrosca hacia arriba.</translation>
        </message>
        <message>
            <source>Press the - button for lines inside the ears, a zigzag at the chest and toes. Last, pick the orange for stripes on the head, body and tail.</source>
            <extracomment>Page 95: step 5 of 5</extracomment>
            <translation>Pulsa - para líneas dentro de las orejas, un zigzag en el pecho y los dedos. Al final, elige el naranja para rayas en la cabeza, el cuerpo y la cola.</translation>
        </message>
        <message>
            <source>the head circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el círculo de la cabeza</translation>
        </message>
        <message>
            <source>the body oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el óvalo del cuerpo</translation>
        </message>
        <message>
            <source>the middle line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea del medio</translation>
        </message>
        <message>
            <source>the ears</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las orejas</translation>
        </message>
        <message>
            <source>the cheeks</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los mofletes</translation>
        </message>
        <message>
            <source>the paws</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las patitas</translation>
        </message>
        <message>
            <source>the body</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el cuerpo</translation>
        </message>
        <message>
            <source>the front legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las patas delanteras</translation>
        </message>
        <message>
            <source>the hips</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las caderas</translation>
        </message>
        <message>
            <source>the eyes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los ojos</translation>
        </message>
        <message>
            <source>the nose and mouth</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la nariz y la boca</translation>
        </message>
        <message>
            <source>the whiskers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los bigotes</translation>
        </message>
        <message>
            <source>the tail</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la cola</translation>
        </message>
        <message>
            <source>the lines inside the ears</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas de las orejas</translation>
        </message>
        <message>
            <source>the zigzag</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el zigzag</translation>
        </message>
        <message>
            <source>the toes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los dedos</translation>
        </message>
        <message>
            <source>the stripes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las rayas</translation>
        </message>
    </context>
    <context>
        <name>lesson-18</name>
        <message>
            <source>Today: ice cubes. With a thin pen and the Line tool, draw light guides: a box with a slanted top and side, a cube with a corner towards you, and a small cube in front.</source>
            <extracomment>Page 96: step 1 of 5</extracomment>
            <translation>Hoy: cubitos de hielo. Con un lápiz fino y la herramienta Línea, dibuja guías suaves: una caja con la tapa y un lado inclinados, un cubo con una esquina hacia ti y un cubo pequeño delante.</translation>
        </message>
        <message>
            <source>Press the + button and go over the small cube with the Pen. Make its corners a little round, because ice melts at the edges. Draw the three lines that meet at its front corner.</source>
            <extracomment>Page 97: step 2 of 5</extracomment>
            <translation>Pulsa + y repasa el cubo pequeño con el Lápiz. Redondea un poco sus esquinas, porque el hielo se derrite por los bordes. Dibuja las tres líneas que se juntan en su esquina de delante.</translation>
        </message>
        <message>
            <source>Draw the other cube and the box the same way. The small cube is in front: stop the lines where they meet it. Add a wavy puddle under them.</source>
            <extracomment>Page 98: step 3 of 5</extracomment>
            <translation>Dibuja el otro cubo y la caja igual. El cubo pequeño está delante: para las líneas donde lo tocan. Añade un charco ondulado debajo.</translation>
        </message>
        <message>
            <source>Now make them look like ice. Pick the light blue and press the - button: a smaller shape inside each top, a few zigzag cracks and some tiny bubbles.</source>
            <extracomment>Page 99: step 4 of 5</extracomment>
            <translation>Ahora haz que parezcan de hielo. Elige el azul claro y pulsa -: una forma más pequeña dentro de cada tapa, unas grietas en zigzag y burbujas diminutas.</translation>
        </message>
        <message>
            <source>Still in light blue, finish with short shiny lines on the cubes, a few lines of water in the puddle, a drip and some little sparkles.</source>
            <extracomment>Page 100: step 5 of 5</extracomment>
            <translation>Sigue en azul claro y termina con rayitas brillantes en los cubos, unas líneas de agua en el charco, una gota y unos destellos.</translation>
        </message>
        <message>
            <source>the box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la caja</translation>
        </message>
        <message>
            <source>the cube</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el cubo</translation>
        </message>
        <message>
            <source>the small cube</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el cubo pequeño</translation>
        </message>
        <message>
            <source>the three lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las tres líneas</translation>
        </message>
        <message>
            <source>the other cube</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el otro cubo</translation>
        </message>
        <message>
            <source>the puddle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el charco</translation>
        </message>
        <message>
            <source>the smaller shapes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las formas más pequeñas</translation>
        </message>
        <message>
            <source>the cracks</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las grietas</translation>
        </message>
        <message>
            <source>the bubbles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las burbujas</translation>
        </message>
        <message>
            <source>the shiny lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las rayitas brillantes</translation>
        </message>
        <message>
            <source>the water</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el agua</translation>
        </message>
        <message>
            <source>the drip</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la gota</translation>
        </message>
        <message>
            <source>the sparkles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los destellos</translation>
        </message>
    </context>
    <context>
        <name>lesson-19</name>
        <message>
            <source>Today: a basket. With a thin pen, draw light guides: a wide, flat oval for the top, sides down to a narrower bottom and a tall arch above.</source>
            <extracomment>Page 101: step 1 of 5</extracomment>
            <translation>Hoy: una cesta. Con un lápiz fino, dibuja guías suaves: un óvalo ancho y plano para arriba, lados que bajan hasta un fondo más estrecho y un arco alto encima.</translation>
        </message>
        <message>
            <source>Press the + button. Go over the oval with the Oval tool, then a smaller one inside: the rim. Use the Pen for round sides.</source>
            <extracomment>Page 102: step 2 of 5</extracomment>
            <translation>Pulsa +. Repasa el óvalo con la herramienta Óvalo y haz otro más pequeño dentro: el borde. Usa el Lápiz para los lados redondos.</translation>
        </message>
        <message>
            <source>Draw the handle: two arches from the rim. Add three round apples, then rub out the guides and the rim inside the apples with the Eraser.</source>
            <extracomment>Page 103: step 3 of 5</extracomment>
            <translation>Dibuja el asa: dos arcos que salen del borde. Añade tres manzanas redondas. Luego borra las guías y el borde dentro de las manzanas con la Goma.</translation>
        </message>
        <message>
            <source>Now the weave, in brown: curved rows across the basket, short upright strokes in each row, and slanted lines round the rim.</source>
            <extracomment>Page 104: step 4 of 5</extracomment>
            <translation>Ahora el trenzado, en marrón: filas curvas a lo ancho de la cesta, rayitas de pie en cada fila y líneas inclinadas alrededor del borde.</translation>
        </message>
        <message>
            <source>Pick the black again: slanted lines along the handle, a stem and a shine on each apple. Last, pick the green for a leaf on each.</source>
            <extracomment>Page 105: step 5 of 5</extracomment>
            <translation>Vuelve a elegir el negro: líneas inclinadas en el asa, un rabito y un brillo en cada manzana. Al final, elige el verde para una hoja en cada una.</translation>
        </message>
        <message>
            <source>the flat oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el óvalo plano</translation>
        </message>
        <message>
            <source>the sides</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los lados</translation>
        </message>
        <message>
            <source>the tall arch</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el arco alto</translation>
        </message>
        <message>
            <source>the oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el óvalo</translation>
        </message>
        <message>
            <source>the rim</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el borde</translation>
        </message>
        <message>
            <source>the round sides</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los lados redondos</translation>
        </message>
        <message>
            <source>the handle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el asa</translation>
        </message>
        <message>
            <source>the apples</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las manzanas</translation>
        </message>
        <message>
            <source>the rows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las filas</translation>
        </message>
        <message>
            <source>the upright strokes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las rayitas de pie</translation>
        </message>
        <message>
            <source>the slanted lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas inclinadas</translation>
        </message>
        <message>
            <source>the stems</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los rabitos</translation>
        </message>
        <message>
            <source>the shine</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el brillo</translation>
        </message>
        <message>
            <source>the leaves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las hojas</translation>
        </message>
    </context>
    <context>
        <name>lesson-20</name>
        <message>
            <source>Today: a hedgehog. With a thin pen, draw light guides: a big dome for the body, and a long triangle on the left for the snout. Add the ground with the Line tool.</source>
            <extracomment>Page 106: step 1 of 6</extracomment>
            <translation>Hoy: un erizo. Con un lápiz fino, dibuja guías suaves: una cúpula grande para el cuerpo y un triángulo largo a la izquierda para el hocico. Añade el suelo con la herramienta Línea.</translation>
        </message>
        <message>
            <source>Press the + button. With the Pen, draw the face: a long, pointed snout and a round chin. Draw a curved line where the spikes begin, and the soft belly along the bottom.</source>
            <extracomment>Page 107: step 2 of 6</extracomment>
            <translation>Pulsa +. Con el Lápiz, dibuja la cara: un hocico largo y puntiagudo y una barbilla redonda. Dibuja una línea curva donde empiezan las púas, y la barriga suave por abajo.</translation>
        </message>
        <message>
            <source>Use the Oval tool for an apple on its back. Then draw a zigzag of spikes over the body, from the face to the tail. Stop at the apple.</source>
            <extracomment>Page 108: step 3 of 6</extracomment>
            <translation>Con la herramienta Óvalo, haz una manzana sobre su lomo. Luego dibuja un zigzag de púas por el cuerpo, desde la cara hasta la cola. Para en la manzana.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Add a small round ear and a dark eye. Colour a dark nose at the tip with the Pen. Draw four little feet.</source>
            <extracomment>Page 109: step 4 of 6</extracomment>
            <translation>Borra las guías con la Goma. Añade una oreja pequeña y redonda y un ojo oscuro. Pinta una nariz oscura en la punta con el Lápiz. Dibuja cuatro piececitos.</translation>
        </message>
        <message>
            <source>Press the - button. Fill the back with rows of short spikes: quick lines that point up and back. Give the apple a stem and a shine.</source>
            <extracomment>Page 110: step 5 of 6</extracomment>
            <translation>Pulsa -. Llena el lomo de filas de púas cortas: rayas rápidas hacia arriba y hacia atrás. Dale a la manzana un rabito y un brillo.</translation>
        </message>
        <message>
            <source>Finish with a little smile and a few whiskers. Pick the green for tufts of grass and a leaf on the apple.</source>
            <extracomment>Page 111: step 6 of 6</extracomment>
            <translation>Termina con una sonrisita y unos bigotes. Elige el verde para matas de hierba y una hoja en la manzana.</translation>
        </message>
        <message>
            <source>the dome</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la cúpula</translation>
        </message>
        <message>
            <source>the triangle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el triángulo</translation>
        </message>
        <message>
            <source>the ground</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el suelo</translation>
        </message>
        <message>
            <source>the snout</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el hocico</translation>
        </message>
        <message>
            <source>the curved line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea curva</translation>
        </message>
        <message>
            <source>the belly</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la barriga</translation>
        </message>
        <message>
            <source>the apple</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la manzana</translation>
        </message>
        <message>
            <source>the zigzag</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el zigzag</translation>
        </message>
        <message>
            <source>the ear</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la oreja</translation>
        </message>
        <message>
            <source>the eye</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el ojo</translation>
        </message>
        <message>
            <source>the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la nariz</translation>
        </message>
        <message>
            <source>the feet</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los pies</translation>
        </message>
        <message>
            <source>the spikes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las púas</translation>
        </message>
        <message>
            <source>the stem and the shine</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el rabito y el brillo</translation>
        </message>
        <message>
            <source>the smile</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la sonrisa</translation>
        </message>
        <message>
            <source>the whiskers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los bigotes</translation>
        </message>
        <message>
            <source>the grass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la hierba</translation>
        </message>
        <message>
            <source>the leaf</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la hoja</translation>
        </message>
    </context>
    <context>
        <name>lesson-21</name>
        <message>
            <source>Today you draw a house. With a thin pen and the Line tool, draw light guides: a box with a triangle on top, the end of the house, and a long box beside it.</source>
            <extracomment>Page 112: step 1 of 7</extracomment>
            <translation>Hoy dibujas una casa. Con un lápiz fino y la herramienta Línea, dibuja guías suaves: una caja con un triángulo encima, el lado corto de la casa, y una caja larga al lado.</translation>
        </message>
        <message>
            <source>Press the + button. Go over the walls with the Line tool. Then draw a long ground line under the house.</source>
            <extracomment>Page 113: step 2 of 7</extracomment>
            <translation>Pulsa +. Repasa las paredes con la herramienta Línea. Luego dibuja una línea larga de suelo debajo de la casa.</translation>
        </message>
        <message>
            <source>Now the roof. Draw two slanting lines over the triangle and a second line just inside. Then draw the long top line to the right and the edge of the roof.</source>
            <extracomment>Page 114: step 3 of 7</extracomment>
            <translation>Ahora el tejado. Dibuja dos líneas inclinadas sobre el triángulo y una segunda línea justo dentro. Luego dibuja la línea larga de arriba hacia la derecha y el borde del tejado.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Add a chimney on the roof and rub out the roof line inside it. Draw the door with a round top, a handle and a step.</source>
            <extracomment>Page 115: step 4 of 7</extracomment>
            <translation>Borra las guías con la Goma. Añade una chimenea en el tejado y borra la línea del tejado dentro de ella. Dibuja la puerta con la parte de arriba redonda, un pomo y un escalón.</translation>
        </message>
        <message>
            <source>Draw the windows with the Line tool, with a cross in each. Use the Oval tool for the little round window under the roof.</source>
            <extracomment>Page 116: step 5 of 7</extracomment>
            <translation>Dibuja las ventanas con la herramienta Línea, con una cruz en cada una. Usa la herramienta Óvalo para la ventanita redonda bajo el tejado.</translation>
        </message>
        <message>
            <source>Add a sill under each window and a band round the chimney. Pick the red for a few lines across the roof, the tiles, and the green for a leafy bush at each corner.</source>
            <extracomment>Page 117: step 6 of 7</extracomment>
            <translation>Añade un alféizar bajo cada ventana y una franja alrededor de la chimenea. Elige el rojo para unas líneas en el tejado, las tejas, y el verde para un arbusto en cada esquina.</translation>
        </message>
        <message>
            <source>Pick the black again for a path to the door and a curl of smoke. Last, pick the green for tufts of grass. Your house is done!</source>
            <extracomment>Page 118: step 7 of 7</extracomment>
            <translation>Vuelve a elegir el negro para un camino hasta la puerta y una voluta de humo. Al final, elige el verde para matas de hierba. ¡Tu casa está lista!</translation>
        </message>
        <message>
            <source>the box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la caja</translation>
        </message>
        <message>
            <source>the triangle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el triángulo</translation>
        </message>
        <message>
            <source>the long box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la caja larga</translation>
        </message>
        <message>
            <source>the walls</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las paredes</translation>
        </message>
        <message>
            <source>the ground line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea de suelo</translation>
        </message>
        <message>
            <source>the slanting lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas inclinadas</translation>
        </message>
        <message>
            <source>the second line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la segunda línea</translation>
        </message>
        <message>
            <source>the top line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea de arriba</translation>
        </message>
        <message>
            <source>the edge of the roof</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el borde del tejado</translation>
        </message>
        <message>
            <source>the chimney</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la chimenea</translation>
        </message>
        <message>
            <source>the door</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la puerta</translation>
        </message>
        <message>
            <source>the step</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el escalón</translation>
        </message>
        <message>
            <source>the windows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las ventanas</translation>
        </message>
        <message>
            <source>the round window</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ventana redonda</translation>
        </message>
        <message>
            <source>the sills</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los alféizares</translation>
        </message>
        <message>
            <source>the band</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la franja</translation>
        </message>
        <message>
            <source>the tiles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las tejas</translation>
        </message>
        <message>
            <source>the bushes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los arbustos</translation>
        </message>
        <message>
            <source>the path</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el camino</translation>
        </message>
        <message>
            <source>the smoke</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el humo</translation>
        </message>
        <message>
            <source>the grass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la hierba</translation>
        </message>
    </context>
    <context>
        <name>lesson-22</name>
        <message>
            <source>Today: a skateboard. With a thin pen, draw light guides: a long box, a line down its middle and two lines across it for the wheels.</source>
            <extracomment>Page 119: step 1 of 5</extracomment>
            <translation>Hoy, un monopatín. Con un lápiz fino, dibuja guías suaves: una caja larga, una línea por su centro y dos líneas que la cruzan para las ruedas.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the board inside the box with the Pen. Keep the long sides straight and round off both ends.</source>
            <extracomment>Page 120: step 2 of 5</extracomment>
            <translation>Pulsa +. Dibuja la tabla dentro de la caja con el Lápiz. Mantén rectos los lados largos y redondea los dos extremos.</translation>
        </message>
        <message>
            <source>Add the wheels at the marks: a small rounded block sticking out on each side of the board. Then rub out the guides with the Eraser.</source>
            <extracomment>Page 121: step 3 of 5</extracomment>
            <translation>Añade las ruedas en las marcas: un bloque pequeño y redondeado que asoma a cada lado de la tabla. Luego borra las guías con la Goma.</translation>
        </message>
        <message>
            <source>Draw a line inside the edge and a curve near each end. Pick the orange: an Oval tool circle in the middle, with a star in it.</source>
            <extracomment>Page 122: step 4 of 5</extracomment>
            <translation>Dibuja una línea por dentro del borde y una curva cerca de cada extremo. Elige el naranja: un círculo con la herramienta Óvalo en el centro, con una estrella dentro.</translation>
        </message>
        <message>
            <source>Pick the black again for four dots, the bolts, at each pair of wheels, and a line in each wheel. Your skateboard is ready!</source>
            <extracomment>Page 123: step 5 of 5</extracomment>
            <translation>Elige otra vez el negro para cuatro puntos, los tornillos, en cada par de ruedas, y una línea en cada rueda. ¡Tu monopatín está listo!</translation>
        </message>
        <message>
            <source>the long box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la caja larga</translation>
        </message>
        <message>
            <source>the middle line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea del centro</translation>
        </message>
        <message>
            <source>the wheel lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas de las ruedas</translation>
        </message>
        <message>
            <source>the board</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la tabla</translation>
        </message>
        <message>
            <source>the wheels</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las ruedas</translation>
        </message>
        <message>
            <source>the line inside the edge</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea por dentro del borde</translation>
        </message>
        <message>
            <source>the curves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las curvas</translation>
        </message>
        <message>
            <source>the circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el círculo</translation>
        </message>
        <message>
            <source>the star</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la estrella</translation>
        </message>
        <message>
            <source>the bolts</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los tornillos</translation>
        </message>
        <message>
            <source>the lines in the wheels</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas en las ruedas</translation>
        </message>
    </context>
    <context>
        <name>lesson-23</name>
        <message>
            <source>Today: a bird. With a thin pen, draw light guides: a wide oval for the body, a circle above its right end for the head, a long line for the branch and a short one for the tail.</source>
            <extracomment>Page 124: step 1 of 5</extracomment>
            <translation>Hoy, un pájaro. Con un lápiz fino, dibuja guías suaves: un óvalo ancho para el cuerpo, un círculo sobre su extremo derecho para la cabeza, una línea larga para la rama y una corta para la cola.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the outline around the shapes with the Pen: a round head, a soft belly and a long tail. Add a pointed beak.</source>
            <extracomment>Page 125: step 2 of 5</extracomment>
            <translation>Pulsa +. Con el Lápiz, dibuja el contorno alrededor de las formas: una cabeza redonda, una barriga suave y una cola larga. Añade un pico en punta.</translation>
        </message>
        <message>
            <source>Add the wing, a long leaf shape on the body, and a dark eye with a tiny white spot. Draw the branch under the bird.</source>
            <extracomment>Page 126: step 3 of 5</extracomment>
            <translation>Añade el ala, una forma larga de hoja sobre el cuerpo, y un ojo oscuro con un puntito blanco. Dibuja la rama debajo del pájaro.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw two short legs down to the branch, with toes curling over it. Pick the green for a twig with two leaves.</source>
            <extracomment>Page 127: step 4 of 5</extracomment>
            <translation>Borra las guías con la Goma. Dibuja dos patas cortas hasta la rama, con los dedos curvados sobre ella. Elige el verde para una ramita con dos hojas.</translation>
        </message>
        <message>
            <source>Pick the dark blue for feather lines on the wing and tail, and little curves on the chest. Last, in black, a line on the beak and marks of bark on the branch.</source>
            <extracomment>Page 128: step 5 of 5</extracomment>
            <translation>Elige el azul oscuro para líneas de plumas en el ala y la cola, y curvitas en el pecho. Al final, en negro, una línea en el pico y marcas de corteza en la rama.</translation>
        </message>
        <message>
            <source>the wide oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el óvalo ancho</translation>
        </message>
        <message>
            <source>the circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el círculo</translation>
        </message>
        <message>
            <source>the long line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea larga</translation>
        </message>
        <message>
            <source>the short line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea corta</translation>
        </message>
        <message>
            <source>the outline</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el contorno</translation>
        </message>
        <message>
            <source>the beak</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el pico</translation>
        </message>
        <message>
            <source>the wing</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el ala</translation>
        </message>
        <message>
            <source>the eye</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el ojo</translation>
        </message>
        <message>
            <source>the branch</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la rama</translation>
        </message>
        <message>
            <source>the legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las patas</translation>
        </message>
        <message>
            <source>the toes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los dedos</translation>
        </message>
        <message>
            <source>the twig</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ramita</translation>
        </message>
        <message>
            <source>the leaves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las hojas</translation>
        </message>
        <message>
            <source>the feather lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas de plumas</translation>
        </message>
        <message>
            <source>the curves on the chest</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las curvas del pecho</translation>
        </message>
        <message>
            <source>the line on the beak</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea del pico</translation>
        </message>
        <message>
            <source>the bark</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la corteza</translation>
        </message>
    </context>
    <context>
        <name>lesson-24</name>
        <message>
            <source>Today: a car. Use the Oval tool for two wheels and a sun. With a thin pen, draw light guides: a long box on the wheels, a round roof on top.</source>
            <extracomment>Page 129: step 1 of 5</extracomment>
            <translation>Hoy, un coche. Con la herramienta Óvalo, haz dos ruedas y un sol. Con un lápiz fino, dibuja guías suaves: una caja larga sobre las ruedas y un techo redondo arriba.</translation>
        </message>
        <message>
            <source>Press the + button. Go round the shapes with the Pen: a round roof, a short bonnet and arches over the wheels. Add a cloud in the sky.</source>
            <extracomment>Page 130: step 2 of 5</extracomment>
            <translation>Pulsa +. Repasa las formas con el Lápiz: un techo redondo, un capó corto y arcos sobre las ruedas. Añade una nube en el cielo.</translation>
        </message>
        <message>
            <source>Oval tool: a small circle with a dark dot in each wheel. Line tool: the road, with stripes on it. Pen: rays round the sun.</source>
            <extracomment>Page 131: step 3 of 5</extracomment>
            <translation>Óvalo: un círculo pequeño con un punto oscuro en cada rueda. Línea: la carretera, con rayas. Lápiz: rayos alrededor del sol.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw two windows under the roof and the door below the big one, with a small handle.</source>
            <extracomment>Page 132: step 4 of 5</extracomment>
            <translation>Borra las guías con la Goma. Dibuja dos ventanas bajo el techo y la puerta debajo de la grande, con una manilla pequeña.</translation>
        </message>
        <message>
            <source>Add the bumpers and a line along the side. Last, colour in the lights: the front one orange, the back one red.</source>
            <extracomment>Page 133: step 5 of 5</extracomment>
            <translation>Añade los parachoques y una línea a lo largo del lado. Al final, colorea las luces: la de delante naranja, la de atrás roja.</translation>
        </message>
        <message>
            <source>the wheels</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las ruedas</translation>
        </message>
        <message>
            <source>the sun</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el sol</translation>
        </message>
        <message>
            <source>the long box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la caja larga</translation>
        </message>
        <message>
            <source>the round roof</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el techo redondo</translation>
        </message>
        <message>
            <source>the roof</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el techo</translation>
        </message>
        <message>
            <source>the cloud</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la nube</translation>
        </message>
        <message>
            <source>the small circles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los círculos pequeños</translation>
        </message>
        <message>
            <source>the road</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la carretera</translation>
        </message>
        <message>
            <source>the rays</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los rayos</translation>
        </message>
        <message>
            <source>the windows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las ventanas</translation>
        </message>
        <message>
            <source>the door</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la puerta</translation>
        </message>
        <message>
            <source>the handle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la manilla</translation>
        </message>
        <message>
            <source>the bumpers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los parachoques</translation>
        </message>
        <message>
            <source>the line along the side</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea del lado</translation>
        </message>
        <message>
            <source>the front light</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la luz de delante</translation>
        </message>
        <message>
            <source>the back light</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la luz de atrás</translation>
        </message>
    </context>
    <context>
        <name>lesson-25</name>
        <message>
            <source>Today: a boy. With a thin pen, draw light guides: a circle for the head, a centre line, a small box for the body, and stick lines for the arms and legs. One arm waves.</source>
            <extracomment>Page 134: step 1 of 5</extracomment>
            <translation>Hoy, un niño. Con un lápiz fino, dibuja guías suaves: un círculo para la cabeza, una línea central, una cajita para el cuerpo y palitos para los brazos y las piernas. Un brazo saluda.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the face round the circle with the Pen, two ears and spiky hair. Add two dark eyes with eyebrows.</source>
            <extracomment>Page 135: step 2 of 5</extracomment>
            <translation>Pulsa +. Con el Lápiz, dibuja la cara alrededor del círculo, dos orejas y el pelo de punta. Añade dos ojos oscuros con cejas.</translation>
        </message>
        <message>
            <source>Draw a short neck and his T-shirt, with one sleeve up and a stripe across. Add round hands with the Oval tool, then the arms.</source>
            <extracomment>Page 136: step 3 of 5</extracomment>
            <translation>Dibuja un cuello corto y su camiseta, con una manga hacia arriba y una raya de lado a lado. Añade manos redondas con la herramienta Óvalo y luego los brazos.</translation>
        </message>
        <message>
            <source>Now the shorts, and the legs down to two big shoes. Use the Oval tool for a ball right by his foot. Draw the ground with the Line tool.</source>
            <extracomment>Page 137: step 4 of 5</extracomment>
            <translation>Ahora los pantalones cortos y las piernas hasta dos zapatos grandes. Usa la herramienta Óvalo para una pelota junto a su pie. Dibuja el suelo con la herramienta Línea.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Give him a nose and a big smile, and draw a patch on the ball. Last, pick the brown for freckles.</source>
            <extracomment>Page 138: step 5 of 5</extracomment>
            <translation>Borra las guías con la Goma. Ponle una nariz y una gran sonrisa, y dibuja un parche en la pelota. Al final, elige el marrón para las pecas.</translation>
        </message>
        <message>
            <source>the circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el círculo</translation>
        </message>
        <message>
            <source>the centre line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea central</translation>
        </message>
        <message>
            <source>the small box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la cajita</translation>
        </message>
        <message>
            <source>the arms and legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los brazos y las piernas</translation>
        </message>
        <message>
            <source>the face</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la cara</translation>
        </message>
        <message>
            <source>the ears</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las orejas</translation>
        </message>
        <message>
            <source>the hair</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el pelo</translation>
        </message>
        <message>
            <source>the eyes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los ojos</translation>
        </message>
        <message>
            <source>the neck</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el cuello</translation>
        </message>
        <message>
            <source>the T-shirt</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la camiseta</translation>
        </message>
        <message>
            <source>the hands</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las manos</translation>
        </message>
        <message>
            <source>the arms</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los brazos</translation>
        </message>
        <message>
            <source>the shorts</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los pantalones cortos</translation>
        </message>
        <message>
            <source>the legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las piernas</translation>
        </message>
        <message>
            <source>the ball</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la pelota</translation>
        </message>
        <message>
            <source>the ground</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el suelo</translation>
        </message>
        <message>
            <source>the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la nariz</translation>
        </message>
        <message>
            <source>the smile</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la sonrisa</translation>
        </message>
        <message>
            <source>the patch</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el parche</translation>
        </message>
        <message>
            <source>the freckles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las pecas</translation>
        </message>
    </context>
    <context>
        <name>lesson-26</name>
        <message>
            <source>Today: a fence going far away. With a thin pen, draw light guides: a flat line with a dot, two lines from the dot and an upright line.</source>
            <extracomment>Page 139: step 1 of 7</extracomment>
            <translation>Hoy, una valla que se va a lo lejos. Con un lápiz fino, dibuja guías suaves: una línea plana con un punto, dos líneas que salen del punto y una línea de pie.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the first picket at the front: tall and wide, with a pointed top. Then the last one, small and thin, near the dot.</source>
            <extracomment>Page 140: step 2 of 7</extracomment>
            <translation>Pulsa +. Dibuja la primera tabla delante: alta y ancha, con punta arriba. Luego la última, pequeña y fina, cerca del punto.</translation>
        </message>
        <message>
            <source>Fill in the pickets between them, from the top line to the foot line. They get thinner and closer as they go back.</source>
            <extracomment>Page 141: step 3 of 7</extracomment>
            <translation>Rellena las tablas que van entre ellas, de la línea de arriba a la de abajo. Son más finas y más juntas cuanto más lejos están.</translation>
        </message>
        <message>
            <source>Give every picket a pointed top, like a little roof. Use the Oval tool for a sun in the sky, and add its rays.</source>
            <extracomment>Page 142: step 4 of 7</extracomment>
            <translation>Dale a cada tabla una punta arriba, como un tejadito. Usa la herramienta Óvalo para un sol en el cielo y añade sus rayos.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw the rails: short bits in the gaps. Add a ground line and a bush at the far end.</source>
            <extracomment>Page 143: step 5 of 7</extracomment>
            <translation>Borra las guías con la Goma. Dibuja los travesaños: trocitos en los huecos. Añade una línea de suelo y un arbusto al fondo del todo.</translation>
        </message>
        <message>
            <source>Add a nail where each rail meets a picket. Pick the pink for two flowers in front: Pen petals round a filled-in middle.</source>
            <extracomment>Page 144: step 6 of 7</extracomment>
            <translation>Pon un clavo donde cada travesaño toca una tabla. Elige el rosa para dos flores delante: pétalos con el Lápiz alrededor de un centro pintado.</translation>
        </message>
        <message>
            <source>Pick the black and press the - button for wood grain on the big pickets. Last, pick the green for grass along the foot and stems with leaves.</source>
            <extracomment>Page 145: step 7 of 7</extracomment>
            <translation>Elige el negro y pulsa - para las vetas de la madera en las tablas grandes. Al final, elige el verde para hierba al pie y tallos con hojas.</translation>
        </message>
        <message>
            <source>the flat line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea plana</translation>
        </message>
        <message>
            <source>the two lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las dos líneas</translation>
        </message>
        <message>
            <source>the upright line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea de pie</translation>
        </message>
        <message>
            <source>the first picket</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la primera tabla</translation>
        </message>
        <message>
            <source>the last one</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la última tabla</translation>
        </message>
        <message>
            <source>the pickets</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las tablas</translation>
        </message>
        <message>
            <source>the pointed tops</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las puntas</translation>
        </message>
        <message>
            <source>the sun</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el sol</translation>
        </message>
        <message>
            <source>the rays</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los rayos</translation>
        </message>
        <message>
            <source>the rails</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los travesaños</translation>
        </message>
        <message>
            <source>the ground line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea de suelo</translation>
        </message>
        <message>
            <source>the bush</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el arbusto</translation>
        </message>
        <message>
            <source>the nails</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los clavos</translation>
        </message>
        <message>
            <source>the flowers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las flores</translation>
        </message>
        <message>
            <source>the wood grain</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las vetas de la madera</translation>
        </message>
        <message>
            <source>the grass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la hierba</translation>
        </message>
        <message>
            <source>the stems</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los tallos</translation>
        </message>
    </context>
    <context>
        <name>lesson-27</name>
        <message>
            <source>Today: a tunnel. Every line going in points to one dot. With a thin pen, draw light guides: a flat line with a dot, a big box, and lines from its corners to the dot.</source>
            <extracomment>Page 146: step 1 of 7</extracomment>
            <translation>Hoy, un túnel. Cada línea que entra apunta a un punto. Con un lápiz fino, dibuja guías suaves: una línea plana con un punto, una caja grande y líneas de sus esquinas al punto.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the mouth of the tunnel inside the box: two straight walls and a big round arch on top.</source>
            <extracomment>Page 147: step 2 of 7</extracomment>
            <translation>Pulsa +. Dibuja la boca del túnel dentro de la caja: dos paredes rectas y un gran arco redondo arriba.</translation>
        </message>
        <message>
            <source>Draw a much smaller arch near the dot: the far end. Join the feet of the two arches with lines that run to the dot.</source>
            <extracomment>Page 148: step 3 of 7</extracomment>
            <translation>Dibuja un arco mucho más pequeño cerca del punto: el final del túnel. Une los pies de los dos arcos con líneas que van al punto.</translation>
        </message>
        <message>
            <source>Add three arches in between, each one smaller as it goes back. The gaps between them get smaller too.</source>
            <extracomment>Page 149: step 4 of 7</extracomment>
            <translation>Añade tres arcos entre ellos, cada uno más pequeño hacia el fondo. Los huecos entre ellos también se hacen más pequeños.</translation>
        </message>
        <message>
            <source>Draw the railway: two rails made of double lines that run to the dot. Cross them with sleepers that get closer together far away.</source>
            <extracomment>Page 150: step 5 of 7</extracomment>
            <translation>Dibuja la vía: dos raíles de líneas dobles que van al punto. Crúzalos con traviesas que están más juntas a lo lejos.</translation>
        </message>
        <message>
            <source>Draw a bigger arch around the mouth, down to the ground on both sides, and divide it into stones. Then add the hill and the ground.</source>
            <extracomment>Page 151: step 6 of 7</extracomment>
            <translation>Dibuja un arco más grande alrededor de la boca, hasta el suelo por los dos lados, y divídelo en piedras. Luego añade la colina y el suelo.</translation>
        </message>
        <message>
            <source>Add a few lines on the inside walls that point to the dot. Then rub out the guides with the Eraser. Last, pick the green for some grass. Your tunnel is done!</source>
            <extracomment>Page 152: step 7 of 7</extracomment>
            <translation>Añade unas líneas en las paredes de dentro que apunten al punto. Luego borra las guías con la Goma. Al final, elige el verde para un poco de hierba. ¡Tu túnel está hecho!</translation>
        </message>
        <message>
            <source>the flat line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea plana</translation>
        </message>
        <message>
            <source>the dot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el punto</translation>
        </message>
        <message>
            <source>the big box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la caja grande</translation>
        </message>
        <message>
            <source>the lines to the dot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas al punto</translation>
        </message>
        <message>
            <source>the mouth</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la boca</translation>
        </message>
        <message>
            <source>the smaller arch</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el arco más pequeño</translation>
        </message>
        <message>
            <source>the lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas</translation>
        </message>
        <message>
            <source>the three arches</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los tres arcos</translation>
        </message>
        <message>
            <source>the rails</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los raíles</translation>
        </message>
        <message>
            <source>the sleepers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las traviesas</translation>
        </message>
        <message>
            <source>the bigger arch</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el arco más grande</translation>
        </message>
        <message>
            <source>the stones</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las piedras</translation>
        </message>
        <message>
            <source>the hill</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la colina</translation>
        </message>
        <message>
            <source>the ground</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el suelo</translation>
        </message>
        <message>
            <source>the lines on the walls</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas de las paredes</translation>
        </message>
        <message>
            <source>the grass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la hierba</translation>
        </message>
    </context>
    <context>
        <name>lesson-28</name>
        <message>
            <source>Today: a street of buildings. With a thin pen and the Line tool, draw light guides: a flat line with a dot, and lines from the dot out to both sides for the foot and the top.</source>
            <extracomment>Page 153: step 1 of 5</extracomment>
            <translation>Hoy: una calle con edificios. Con un lápiz fino y la herramienta Línea, dibuja guías suaves: una línea plana con un punto, y líneas desde el punto hacia los dos lados, para el pie y la parte de arriba.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the foot of the buildings and their straight up-and-down sides. Each top is a line to the dot; each building is a little lower than the one in front.</source>
            <extracomment>Page 154: step 2 of 5</extracomment>
            <translation>Pulsa el botón +. Dibuja el pie de los edificios y sus lados bien rectos. Cada tejado es una línea hacia el punto; cada edificio es un poco más bajo que el de delante.</translation>
        </message>
        <message>
            <source>Add rows of windows and a door in each building. Keep their sides upright and let their tops and bottoms point to the dot, so they get narrower far away.</source>
            <extracomment>Page 155: step 3 of 5</extracomment>
            <translation>Añade filas de ventanas y una puerta en cada edificio. Sus lados van rectos, y su parte de arriba y de abajo apuntan al punto: a lo lejos se hacen más estrechas.</translation>
        </message>
        <message>
            <source>Draw the edges of the road towards the dot, and dashes down the middle. Add two street lamps between the windows, the far one smaller.</source>
            <extracomment>Page 156: step 4 of 5</extracomment>
            <translation>Dibuja los bordes de la calle hacia el punto, y rayas por el medio. Añade dos farolas entre las ventanas, la de más lejos más pequeña.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw a few birds in the sky. Last, pick the light blue for some clouds. Your street is done!</source>
            <extracomment>Page 157: step 5 of 5</extracomment>
            <translation>Borra las guías con la Goma. Dibuja unos pájaros en el cielo. Al final, elige el azul claro para unas nubes. ¡Tu calle está terminada!</translation>
        </message>
        <message>
            <source>the flat line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea plana</translation>
        </message>
        <message>
            <source>the dot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el punto</translation>
        </message>
        <message>
            <source>the lines from the dot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas desde el punto</translation>
        </message>
        <message>
            <source>the foot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el pie de los edificios</translation>
        </message>
        <message>
            <source>the sides</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los lados</translation>
        </message>
        <message>
            <source>the tops</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los tejados</translation>
        </message>
        <message>
            <source>the windows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las ventanas</translation>
        </message>
        <message>
            <source>the doors</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las puertas</translation>
        </message>
        <message>
            <source>the edges of the road</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los bordes de la calle</translation>
        </message>
        <message>
            <source>the dashes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las rayas</translation>
        </message>
        <message>
            <source>the street lamps</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las farolas</translation>
        </message>
        <message>
            <source>the birds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los pájaros</translation>
        </message>
        <message>
            <source>the clouds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las nubes</translation>
        </message>
    </context>
    <context>
        <name>lesson-29</name>
        <message>
            <source>Today: a sailing boat. With a thin pen and the Line tool, draw light guides: the water line, a long box for the boat, a tall mast line and a triangle on each side for the sails.</source>
            <extracomment>Page 158: step 1 of 5</extracomment>
            <translation>Hoy: un velero. Con un lápiz fino y la herramienta Línea, dibuja guías suaves: la línea del agua, una caja larga para el barco, una línea alta para el mástil y un triángulo a cada lado para las velas.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the hull in the box: a round bottom and a pointed front that curves up. Add a line along its side.</source>
            <extracomment>Page 159: step 2 of 5</extracomment>
            <translation>Pulsa el botón +. Dibuja el casco dentro de la caja: el fondo redondo y la proa en punta, curvada hacia arriba. Añade una línea a lo largo de su costado.</translation>
        </message>
        <message>
            <source>Go over the mast with the Line tool. Draw the big sail and the small sail with gently curved edges, and a little flag on top.</source>
            <extracomment>Page 160: step 3 of 5</extracomment>
            <translation>Repasa el mástil con la herramienta Línea. Dibuja la vela grande y la pequeña con los bordes un poco curvos, y una banderita arriba.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Use the Oval tool for three round windows. Pick the light blue for wavy water, and rub out the bottom of the boat under it.</source>
            <extracomment>Page 161: step 4 of 5</extracomment>
            <translation>Borra las guías con la Goma. Con la herramienta Óvalo, haz tres ventanas redondas. Elige el azul claro para agua con olas, y borra el fondo del barco que queda debajo.</translation>
        </message>
        <message>
            <source>Pick the black for lines across the sails and two seagulls. Last, pick the orange: a sun with the Oval tool, and rays round it. Your boat is out at sea!</source>
            <extracomment>Page 162: step 5 of 5</extracomment>
            <translation>Elige el negro para rayas que crucen las velas y dos gaviotas. Al final, elige el naranja: un sol con la herramienta Óvalo y rayos alrededor. ¡Tu barco ya navega!</translation>
        </message>
        <message>
            <source>the water line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea del agua</translation>
        </message>
        <message>
            <source>the long box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la caja larga</translation>
        </message>
        <message>
            <source>the mast line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea del mástil</translation>
        </message>
        <message>
            <source>the triangles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los triángulos</translation>
        </message>
        <message>
            <source>the hull</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el casco</translation>
        </message>
        <message>
            <source>the line along its side</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea del costado</translation>
        </message>
        <message>
            <source>the mast</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el mástil</translation>
        </message>
        <message>
            <source>the big sail</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la vela grande</translation>
        </message>
        <message>
            <source>the small sail</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la vela pequeña</translation>
        </message>
        <message>
            <source>the flag</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la bandera</translation>
        </message>
        <message>
            <source>the windows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las ventanas</translation>
        </message>
        <message>
            <source>the water</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el agua</translation>
        </message>
        <message>
            <source>the lines across the sails</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las rayas de las velas</translation>
        </message>
        <message>
            <source>the seagulls</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las gaviotas</translation>
        </message>
        <message>
            <source>the sun</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el sol</translation>
        </message>
        <message>
            <source>the rays</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los rayos</translation>
        </message>
    </context>
    <context>
        <name>lesson-30</name>
        <message>
            <source>Today: a mailbox. With a thin pen, draw light guides: a circle, a box on its lower half, two slanting lines going back and a tall post box.</source>
            <extracomment>Page 163: step 1 of 7</extracomment>
            <translation>Hoy: un buzón. Con un lápiz fino, dibuja guías suaves: un círculo, una caja en su mitad de abajo, dos líneas inclinadas hacia atrás y una caja alta para el poste.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the front door: two straight sides and a round top, like an arch.</source>
            <extracomment>Page 164: step 2 of 7</extracomment>
            <translation>Pulsa el botón +. Dibuja la puerta de delante: dos lados rectos y la parte de arriba redonda, como un arco.</translation>
        </message>
        <message>
            <source>Draw the top and bottom lines going back. Close the back with a curve. Add a line where the side meets the top.</source>
            <extracomment>Page 165: step 3 of 7</extracomment>
            <translation>Dibuja las líneas de arriba y de abajo hacia atrás. Cierra la parte de atrás con una curva. Añade una línea donde el lado se junta con el techo.</translation>
        </message>
        <message>
            <source>Draw the post under the mailbox down to the ground, with a narrow side showing on the right. Draw the ground with the Line tool.</source>
            <extracomment>Page 166: step 4 of 7</extracomment>
            <translation>Dibuja el poste bajo el buzón hasta el suelo, con un lado estrecho que se ve a la derecha. Dibuja el suelo con la herramienta Línea.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw a line just inside the door, a small handle on top and two ridges over the round top.</source>
            <extracomment>Page 167: step 5 of 7</extracomment>
            <translation>Borra las guías con la Goma. Dibuja una línea justo por dentro de la puerta, un asa pequeña arriba y dos rebordes sobre el techo redondo.</translation>
        </message>
        <message>
            <source>Pick the red for a flag on the side, and rub out the lines behind it with the Eraser. Pick the orange for two flowers with the Pen.</source>
            <extracomment>Page 168: step 6 of 7</extracomment>
            <translation>Elige el rojo para una bandera en el lado, y borra con la Goma las líneas de detrás. Elige el naranja para dos flores con el Lápiz.</translation>
        </message>
        <message>
            <source>Pick the brown for wood grain on the post. Last, pick the green for grass, and stems and leaves for the flowers. Your mailbox is done!</source>
            <extracomment>Page 169: step 7 of 7</extracomment>
            <translation>Elige el marrón para las vetas de la madera en el poste. Al final, elige el verde para la hierba, y tallos y hojas para las flores. ¡Tu buzón está terminado!</translation>
        </message>
        <message>
            <source>the circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el círculo</translation>
        </message>
        <message>
            <source>the box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la caja</translation>
        </message>
        <message>
            <source>the slanting lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas inclinadas</translation>
        </message>
        <message>
            <source>the post box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la caja del poste</translation>
        </message>
        <message>
            <source>the front door</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la puerta de delante</translation>
        </message>
        <message>
            <source>the top and bottom lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas de arriba y de abajo</translation>
        </message>
        <message>
            <source>the line where the side meets the top</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea entre el lado y el techo</translation>
        </message>
        <message>
            <source>the post</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el poste</translation>
        </message>
        <message>
            <source>the ground</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el suelo</translation>
        </message>
        <message>
            <source>the line inside the door</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea dentro de la puerta</translation>
        </message>
        <message>
            <source>the handle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el asa</translation>
        </message>
        <message>
            <source>the ridges</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los rebordes</translation>
        </message>
        <message>
            <source>the flag</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la bandera</translation>
        </message>
        <message>
            <source>the flowers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las flores</translation>
        </message>
        <message>
            <source>the wood grain</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las vetas de la madera</translation>
        </message>
        <message>
            <source>the grass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la hierba</translation>
        </message>
        <message>
            <source>the stems and leaves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los tallos y las hojas</translation>
        </message>
    </context>
    <context>
        <name>lesson-31</name>
        <message>
            <source>Today: a monster. With a thin pen, draw light guides: a big oval for the body with the Oval tool, then with the Line tool a line down the middle, the arms and the ground.</source>
            <extracomment>Page 170: step 1 of 7</extracomment>
            <translation>Hoy: un monstruo. Con un lápiz fino, dibuja guías suaves: un óvalo grande para el cuerpo con la herramienta Óvalo, y luego con la herramienta Línea una línea por el medio, los brazos y el suelo.</translation>
        </message>
        <message>
            <source>Press the + button. With the Pen, draw the body round the big oval. Add two curved horns on top.</source>
            <extracomment>Page 171: step 2 of 7</extracomment>
            <translation>Pulsa el botón +. Con el Lápiz, dibuja el cuerpo alrededor del óvalo grande. Añade dos cuernos curvos arriba.</translation>
        </message>
        <message>
            <source>Use the Oval tool for one big eye: a circle, a smaller circle inside and a dark pupil. Press the + button twice for a thick, bushy brow.</source>
            <extracomment>Page 172: step 3 of 7</extracomment>
            <translation>Con la herramienta Óvalo, haz un ojo grande: un círculo, otro más pequeño dentro y una pupila oscura. Pulsa dos veces + para una ceja gruesa y peluda.</translation>
        </message>
        <message>
            <source>Press the - button twice. Draw a wide grin under the eye. Add two sharp fangs and a tongue.</source>
            <extracomment>Page 173: step 4 of 7</extracomment>
            <translation>Pulsa dos veces -. Dibuja una sonrisa ancha bajo el ojo. Añade dos colmillos afilados y una lengua.</translation>
        </message>
        <message>
            <source>Draw the arms along the guide lines. Give each hand three pointy claws.</source>
            <extracomment>Page 174: step 5 of 7</extracomment>
            <translation>Dibuja los brazos siguiendo las guías. Dale a cada mano tres garras afiladas.</translation>
        </message>
        <message>
            <source>Add short legs and big flat feet. Mark the toes with little claws.</source>
            <extracomment>Page 175: step 6 of 7</extracomment>
            <translation>Añade piernas cortas y pies grandes y planos. Marca los dedos con garritas.</translation>
        </message>
        <message>
            <source>Rub out the guide lines with the Eraser. Draw a tuft of hair on top. Last, pick the purple for spots and for stripes on the horns.</source>
            <extracomment>Page 176: step 7 of 7</extracomment>
            <translation>Borra las guías con la Goma. Dibuja un mechón de pelo arriba. Al final, elige el morado para manchas y para rayas en los cuernos.</translation>
        </message>
        <message>
            <source>the big oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el óvalo grande</translation>
        </message>
        <message>
            <source>the line down the middle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea del medio</translation>
        </message>
        <message>
            <source>the arms</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los brazos</translation>
        </message>
        <message>
            <source>the ground</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el suelo</translation>
        </message>
        <message>
            <source>the body</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el cuerpo</translation>
        </message>
        <message>
            <source>the horns</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los cuernos</translation>
        </message>
        <message>
            <source>the eye</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el ojo</translation>
        </message>
        <message>
            <source>the brow</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ceja</translation>
        </message>
        <message>
            <source>the grin</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la sonrisa</translation>
        </message>
        <message>
            <source>the fangs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los colmillos</translation>
        </message>
        <message>
            <source>the tongue</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la lengua</translation>
        </message>
        <message>
            <source>the legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las piernas</translation>
        </message>
        <message>
            <source>the claws</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las garras</translation>
        </message>
        <message>
            <source>the tuft of hair</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el mechón de pelo</translation>
        </message>
        <message>
            <source>the spots</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las manchas</translation>
        </message>
        <message>
            <source>the stripes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las rayas</translation>
        </message>
    </context>
    <context>
        <name>lesson-32</name>
        <message>
            <source>Today: a baseball and a bat. With a thin pen, draw light guides: a long slanting line for the bat, then an Oval tool circle on it.</source>
            <extracomment>Page 177: step 1 of 6</extracomment>
            <translation>Hoy: una pelota y un bate de béisbol. Con un lápiz fino, dibuja guías suaves: una línea larga inclinada para el bate, y luego un círculo encima con la herramienta Óvalo.</translation>
        </message>
        <message>
            <source>Press the + button. Go over the circle with the Pen: the ball. Inside it, draw two curved seams, back to back like the brackets ) (.</source>
            <extracomment>Page 178: step 2 of 6</extracomment>
            <translation>Pulsa el botón +. Repasa el círculo con el Lápiz: es la pelota. Dentro, dibuja dos costuras curvas, espalda con espalda como los paréntesis ) (.</translation>
        </message>
        <message>
            <source>Draw the bat behind the ball, along the line: a thin handle that grows into a fat, round end. Stop at the ball. Add the knob.</source>
            <extracomment>Page 179: step 3 of 6</extracomment>
            <translation>Dibuja el bate detrás de la pelota, siguiendo la línea: un mango fino que crece hasta una punta gorda y redonda. Para en la pelota. Añade el pomo.</translation>
        </message>
        <message>
            <source>Rub out the guide line with the Eraser. Press the - button for tape lines on the handle and long wood lines on the bat.</source>
            <extracomment>Page 180: step 4 of 6</extracomment>
            <translation>Borra la guía con la Goma. Pulsa el botón - para rayas de cinta en el mango y rayas largas de madera en el bate.</translation>
        </message>
        <message>
            <source>The ball sits on the ground. Draw a flat shadow right under it, touching it, and fill the shadow with short upright lines.</source>
            <extracomment>Page 181: step 5 of 6</extracomment>
            <translation>La pelota está en el suelo. Dibuja una sombra plana justo debajo, tocándola, y rellénala con rayitas de arriba abajo.</translation>
        </message>
        <message>
            <source>Pick the red from the colour strip. Add stitches all along both seams: short slashes straight across them. Play ball!</source>
            <extracomment>Page 182: step 6 of 6</extracomment>
            <translation>Elige el rojo en la tira de colores. Añade puntadas por las dos costuras: rayitas cortas que las cruzan. ¡A jugar!</translation>
        </message>
        <message>
            <source>the slanting line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea inclinada</translation>
        </message>
        <message>
            <source>the circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el círculo</translation>
        </message>
        <message>
            <source>the ball</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la pelota</translation>
        </message>
        <message>
            <source>the seams</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las costuras</translation>
        </message>
        <message>
            <source>the bat</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el bate</translation>
        </message>
        <message>
            <source>the knob</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el pomo</translation>
        </message>
        <message>
            <source>the tape lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las rayas de cinta</translation>
        </message>
        <message>
            <source>the wood lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las rayas de madera</translation>
        </message>
        <message>
            <source>the flat shadow</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la sombra plana</translation>
        </message>
        <message>
            <source>the short lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las rayitas</translation>
        </message>
        <message>
            <source>the stitches</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las puntadas</translation>
        </message>
    </context>
    <context>
        <name>lesson-33</name>
        <message>
            <source>Today: a mouse. With a thin pen, draw light guides: a big oval for the body, a circle for the head, one on top for the ear and a line for the snout.</source>
            <extracomment>Page 183: step 1 of 6</extracomment>
            <translation>Hoy: un ratón. Con un lápiz fino, dibuja guías suaves: un óvalo grande para el cuerpo, un círculo para la cabeza, otro encima para la oreja y una línea para el hocico.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the floor with the Line tool. Then draw the outline with the Pen: a pointed snout, a round head and a plump body that sits on the floor.</source>
            <extracomment>Page 184: step 2 of 6</extracomment>
            <translation>Pulsa el botón +. Dibuja el suelo con la herramienta Línea. Luego dibuja el contorno con el Lápiz: un hocico en punta, una cabeza redonda y un cuerpo gordito sentado en el suelo.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Add the big round ear with a second curve inside. Draw the eye and colour it in, but leave a small white dot.</source>
            <extracomment>Page 185: step 3 of 6</extracomment>
            <translation>Borra las guías con la Goma. Añade la oreja grande y redonda con otra curva dentro. Dibuja el ojo y píntalo, pero deja un puntito blanco.</translation>
        </message>
        <message>
            <source>Add a dark nose at the tip of the snout and a small mouth. Press the - button and use the Line tool for the long whiskers.</source>
            <extracomment>Page 186: step 4 of 6</extracomment>
            <translation>Añade una nariz oscura en la punta del hocico y una boca pequeña. Pulsa el botón - y usa la herramienta Línea para los bigotes largos.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the back leg with a long foot on the floor; rub out the body line under it with the Eraser. Add the front leg and a long, curly tail.</source>
            <extracomment>Page 187: step 5 of 6</extracomment>
            <translation>Pulsa el botón +. Dibuja la pata de atrás con un pie largo en el suelo; borra con la Goma la línea del cuerpo debajo. Añade la pata de delante y una cola larga y rizada.</translation>
        </message>
        <message>
            <source>Draw toes on the foot. Last, pick the orange: a wedge of cheese with the Line tool, and round holes in it.</source>
            <extracomment>Page 188: step 6 of 6</extracomment>
            <translation>Dibuja dedos en el pie. Al final, elige el naranja: un trozo de queso con la herramienta Línea, y agujeros redondos en él.</translation>
        </message>
        <message>
            <source>the big oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el óvalo grande</translation>
        </message>
        <message>
            <source>the circle for the head</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el círculo de la cabeza</translation>
        </message>
        <message>
            <source>the ear circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el círculo de la oreja</translation>
        </message>
        <message>
            <source>the line for the snout</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea del hocico</translation>
        </message>
        <message>
            <source>the floor</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el suelo</translation>
        </message>
        <message>
            <source>the outline</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el contorno</translation>
        </message>
        <message>
            <source>the ear</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la oreja</translation>
        </message>
        <message>
            <source>the eye</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el ojo</translation>
        </message>
        <message>
            <source>the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la nariz</translation>
        </message>
        <message>
            <source>the mouth</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la boca</translation>
        </message>
        <message>
            <source>the whiskers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los bigotes</translation>
        </message>
        <message>
            <source>the back leg</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la pata de atrás</translation>
        </message>
        <message>
            <source>the front leg</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la pata de delante</translation>
        </message>
        <message>
            <source>the tail</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la cola</translation>
        </message>
        <message>
            <source>the toes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los dedos</translation>
        </message>
        <message>
            <source>the cheese</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el queso</translation>
        </message>
        <message>
            <source>the holes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los agujeros</translation>
        </message>
    </context>
    <context>
        <name>lesson-34</name>
        <message>
            <source>Today: a bear. With a thin pen and the Oval tool, draw light guides in this order: two ears, a big body, the head over them, two feet.</source>
            <extracomment>Page 189: step 1 of 7</extracomment>
            <translation>Hoy: un oso. Con un lápiz fino y la herramienta Óvalo, dibuja guías suaves en este orden: dos orejas, un cuerpo grande, la cabeza encima y dos pies.</translation>
        </message>
        <message>
            <source>Press the + button. Draw round the head circle with the Pen, then the round ears behind it, each with a curve inside.</source>
            <extracomment>Page 190: step 2 of 7</extracomment>
            <translation>Pulsa el botón +. Repasa con el Lápiz el círculo de la cabeza y luego las orejas redondas detrás, cada una con una curva dentro.</translation>
        </message>
        <message>
            <source>Use the Oval tool for the snout, then a dark nose and a smiling mouth. Add the eyes, each with a white dot.</source>
            <extracomment>Page 191: step 3 of 7</extracomment>
            <translation>Con la herramienta Óvalo haz el hocico, y luego una nariz oscura y una boca sonriente. Añade los ojos, cada uno con un punto blanco.</translation>
        </message>
        <message>
            <source>Draw the two arms hanging down at the sides. Go over the big round feet with the Oval tool.</source>
            <extracomment>Page 192: step 4 of 7</extracomment>
            <translation>Dibuja los dos brazos colgando a los lados. Repasa los pies grandes y redondos con la herramienta Óvalo.</translation>
        </message>
        <message>
            <source>Join everything with the body. Stop the line wherever it meets the head, an arm or a foot.</source>
            <extracomment>Page 193: step 5 of 7</extracomment>
            <translation>Une todo con el cuerpo. Para la línea allí donde toque la cabeza, un brazo o un pie.</translation>
        </message>
        <message>
            <source>Use the Oval tool for a big pad and three little toe pads on each foot. Last, pick the brown for a round patch on the tummy.</source>
            <extracomment>Page 194: step 6 of 7</extracomment>
            <translation>Con la herramienta Óvalo, haz una almohadilla grande y tres pequeñas para los dedos en cada pie. Al final, elige el marrón para una mancha redonda en la barriga.</translation>
        </message>
        <message>
            <source>Pick the black again for eyebrows, a tuft of fur on the head and little claws on the paws. Rub out the guides with the Eraser.</source>
            <extracomment>Page 195: step 7 of 7</extracomment>
            <translation>Elige otra vez el negro para las cejas, un mechón de pelo en la cabeza y unas garritas en las patas. Borra las guías con la Goma.</translation>
        </message>
        <message>
            <source>the ears</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las orejas</translation>
        </message>
        <message>
            <source>the big body</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el cuerpo grande</translation>
        </message>
        <message>
            <source>the head</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la cabeza</translation>
        </message>
        <message>
            <source>the feet</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los pies</translation>
        </message>
        <message>
            <source>the curves inside the ears</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las curvas de las orejas</translation>
        </message>
        <message>
            <source>the snout</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el hocico</translation>
        </message>
        <message>
            <source>the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la nariz</translation>
        </message>
        <message>
            <source>the mouth</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la boca</translation>
        </message>
        <message>
            <source>the eyes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los ojos</translation>
        </message>
        <message>
            <source>the arms</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los brazos</translation>
        </message>
        <message>
            <source>the body</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el cuerpo</translation>
        </message>
        <message>
            <source>the big pads</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las almohadillas grandes</translation>
        </message>
        <message>
            <source>the toe pads</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las almohadillas de los dedos</translation>
        </message>
        <message>
            <source>the patch</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la mancha</translation>
        </message>
        <message>
            <source>the eyebrows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las cejas</translation>
        </message>
        <message>
            <source>the tuft of fur</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el mechón de pelo</translation>
        </message>
        <message>
            <source>the claws</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las garras</translation>
        </message>
    </context>
    <context>
        <name>lesson-35</name>
        <message>
            <source>Today: a rose. With a thin pen, draw light guides: a tall oval for the flower, a small one for the bud, a curved stem and a side stem up to the bud.</source>
            <extracomment>Page 196: step 1 of 5</extracomment>
            <translation>Hoy: una rosa. Con un lápiz fino, dibuja guías suaves: un óvalo alto para la flor, uno pequeño para el capullo, un tallo curvo y un tallo lateral que sube hasta el capullo.</translation>
        </message>
        <message>
            <source>Press the + button. At the top of the flower, draw a pointed bud with one fold line. Wrap a petal round it on each side, its tip curling out.</source>
            <extracomment>Page 197: step 2 of 5</extracomment>
            <translation>Pulsa el botón +. Arriba en la flor, dibuja un capullo en punta con una raya de pliegue. Envuélvelo con un pétalo a cada lado, con la punta enrollada hacia fuera.</translation>
        </message>
        <message>
            <source>Draw two big outer petals, their tips curling out too, and a curve across the front. Add the little pointed leaves under the flower.</source>
            <extracomment>Page 198: step 3 of 5</extracomment>
            <translation>Dibuja dos pétalos grandes por fuera, también con la punta hacia fuera, y una curva de lado a lado delante. Añade las hojitas en punta bajo la flor.</translation>
        </message>
        <message>
            <source>Rub out the flower's oval with the Eraser. Pick the green: a stem with two lines, a side stem with the bud on top, and two long leaves from the stem's outside.</source>
            <extracomment>Page 199: step 4 of 5</extracomment>
            <translation>Borra el óvalo de la flor con la Goma. Elige el verde: un tallo con dos líneas, un tallo lateral con el capullo arriba y dos hojas largas por fuera del tallo.</translation>
        </message>
        <message>
            <source>Rub out the last guides with the Eraser. In green, add a vein down each leaf and thorns pointing out. Last, pick the red for curved lines on the petals.</source>
            <extracomment>Page 200: step 5 of 5</extracomment>
            <translation>Borra las últimas guías con la Goma. En verde, añade un nervio en cada hoja y espinas hacia fuera. Al final, elige el rojo para unas curvas en los pétalos.</translation>
        </message>
        <message>
            <source>the tall oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el óvalo alto</translation>
        </message>
        <message>
            <source>the small oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el óvalo pequeño</translation>
        </message>
        <message>
            <source>the curved stem</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el tallo curvo</translation>
        </message>
        <message>
            <source>the side stem</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el tallo lateral</translation>
        </message>
        <message>
            <source>the pointed bud</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el capullo en punta</translation>
        </message>
        <message>
            <source>the fold line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la raya de pliegue</translation>
        </message>
        <message>
            <source>the left petal</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el pétalo izquierdo</translation>
        </message>
        <message>
            <source>the right petal</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el pétalo derecho</translation>
        </message>
        <message>
            <source>the left outer petal</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el pétalo grande izquierdo</translation>
        </message>
        <message>
            <source>the right outer petal</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el pétalo grande derecho</translation>
        </message>
        <message>
            <source>the curve across the front</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la curva de delante</translation>
        </message>
        <message>
            <source>the little pointed leaves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las hojitas en punta</translation>
        </message>
        <message>
            <source>the stem</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el tallo</translation>
        </message>
        <message>
            <source>the bud</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el capullo</translation>
        </message>
        <message>
            <source>the leaves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las hojas</translation>
        </message>
        <message>
            <source>the veins</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los nervios</translation>
        </message>
        <message>
            <source>the thorns</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las espinas</translation>
        </message>
        <message>
            <source>the curved lines on the petals</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las curvas de los pétalos</translation>
        </message>
    </context>
    <context>
        <name>lesson-36</name>
        <message>
            <source>Today: a wishing well. With a thin pen, draw light guides: a tall triangle for the roof, a wide oval below it, lines for the sides and the posts.</source>
            <extracomment>Page 201: step 1 of 5</extracomment>
            <translation>Hoy: un pozo de los deseos. Con un lápiz fino, dibuja guías suaves: un triángulo alto para el tejado, un óvalo ancho debajo, líneas para los lados y los postes.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the roof with a double line and a beam under it. Add two posts that reach down to the oval.</source>
            <extracomment>Page 202: step 2 of 5</extracomment>
            <translation>Pulsa el botón +. Dibuja el tejado con una línea doble y una viga debajo. Añade dos postes que bajen hasta el óvalo.</translation>
        </message>
        <message>
            <source>Go over the oval with the Pen and add a smaller one inside, stopping at the posts. Add straight sides and a curved bottom.</source>
            <extracomment>Page 203: step 3 of 5</extracomment>
            <translation>Repasa el óvalo con el Lápiz y añade otro más pequeño dentro, que se pare en los postes. Añade lados rectos y un fondo curvo.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Oval tool: the end of a log, past the right post. Draw the log with rope round it, a crank and a bucket.</source>
            <extracomment>Page 204: step 4 of 5</extracomment>
            <translation>Borra las guías con la Goma. Herramienta Óvalo: la punta de un tronco, pasado el poste derecho. Dibuja el tronco con una cuerda alrededor, una manivela y un cubo.</translation>
        </message>
        <message>
            <source>Draw stones on the wall. Pick the brown for planks under the roof and lines on the roof and log. Last, pick the green for grass.</source>
            <extracomment>Page 205: step 5 of 5</extracomment>
            <translation>Dibuja piedras en la pared. Elige el marrón para tablas bajo el tejado y rayas en el tejado y el tronco. Al final, elige el verde para la hierba.</translation>
        </message>
        <message>
            <source>the triangle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el triángulo</translation>
        </message>
        <message>
            <source>the oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el óvalo</translation>
        </message>
        <message>
            <source>the lines for the sides</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas de los lados</translation>
        </message>
        <message>
            <source>the lines for the posts</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas de los postes</translation>
        </message>
        <message>
            <source>the roof</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el tejado</translation>
        </message>
        <message>
            <source>the beam</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la viga</translation>
        </message>
        <message>
            <source>the posts</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los postes</translation>
        </message>
        <message>
            <source>the ovals</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los óvalos</translation>
        </message>
        <message>
            <source>the straight sides</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los lados rectos</translation>
        </message>
        <message>
            <source>the curved bottom</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el fondo curvo</translation>
        </message>
        <message>
            <source>the log</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el tronco</translation>
        </message>
        <message>
            <source>the crank</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la manivela</translation>
        </message>
        <message>
            <source>the rope</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la cuerda</translation>
        </message>
        <message>
            <source>the bucket</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el cubo</translation>
        </message>
        <message>
            <source>the stones</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las piedras</translation>
        </message>
        <message>
            <source>the planks</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las tablas</translation>
        </message>
        <message>
            <source>the lines on the roof and log</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las rayas del tejado y el tronco</translation>
        </message>
        <message>
            <source>the grass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la hierba</translation>
        </message>
    </context>
    <context>
        <name>lesson-37</name>
        <message>
            <source>Today: a brick wall. With a thin pen, draw light guides: a flat line at eye level with a dot far right, a tall line for the near corner, and lines from its ends aimed at the dot.</source>
            <extracomment>Page 206: step 1 of 7</extracomment>
            <translation>Hoy: un muro de ladrillos. Con un lápiz fino, dibuja guías suaves: una línea plana a la altura de los ojos con un punto muy a la derecha, una línea alta para la esquina de delante y, desde sus puntas, líneas hacia el punto.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the long side of the wall between the guide lines, and a line for its far end. Add the narrow end of the wall on the left.</source>
            <extracomment>Page 207: step 2 of 7</extracomment>
            <translation>Pulsa el botón +. Dibuja el lado largo del muro entre las guías y una línea para su final, a lo lejos. Añade el extremo estrecho del muro a la izquierda.</translation>
        </message>
        <message>
            <source>Add a row of flat stones along the top. Let them stick out a little over the end.</source>
            <extracomment>Page 208: step 3 of 7</extracomment>
            <translation>Añade una fila de piedras planas por arriba. Que sobresalgan un poco por el extremo.</translation>
        </message>
        <message>
            <source>Press the - button. Draw the rows of bricks. Aim every line at the dot, so the rows get closer together far away.</source>
            <extracomment>Page 209: step 4 of 7</extracomment>
            <translation>Pulsa el botón -. Dibuja las filas de ladrillos. Cada línea apunta al punto, así las filas se juntan a lo lejos.</translation>
        </message>
        <message>
            <source>Split each row into bricks with short up-and-down lines. Start every other row with half a brick.</source>
            <extracomment>Page 210: step 5 of 7</extracomment>
            <translation>Parte cada fila en ladrillos con rayas cortas de arriba abajo. Una fila sí y otra no empieza con medio ladrillo.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw the rows on the end of the wall too. Every other row has two bricks side by side.</source>
            <extracomment>Page 211: step 6 of 7</extracomment>
            <translation>Borra las guías con la Goma. Dibuja también las filas en el extremo del muro. Una fila sí y otra no tiene dos ladrillos juntos.</translation>
        </message>
        <message>
            <source>Draw a crack in the bricks. Pick the green for grass along the bottom and ivy climbing up the wall, and rub out the brick lines inside its leaves with the Eraser.</source>
            <extracomment>Page 212: step 7 of 7</extracomment>
            <translation>Dibuja una grieta en los ladrillos. Elige el verde para hierba abajo y hiedra que trepa por el muro, y borra con la Goma las rayas de ladrillo dentro de sus hojas.</translation>
        </message>
        <message>
            <source>the flat line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea plana</translation>
        </message>
        <message>
            <source>the tall line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea alta</translation>
        </message>
        <message>
            <source>the lines aimed at the dot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas hacia el punto</translation>
        </message>
        <message>
            <source>the long side</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el lado largo</translation>
        </message>
        <message>
            <source>the line for its far end</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea del final</translation>
        </message>
        <message>
            <source>the narrow end</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el extremo estrecho</translation>
        </message>
        <message>
            <source>the flat stones</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las piedras planas</translation>
        </message>
        <message>
            <source>the rows of bricks</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las filas de ladrillos</translation>
        </message>
        <message>
            <source>the short up-and-down lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las rayas cortas de arriba abajo</translation>
        </message>
        <message>
            <source>the rows on the end</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las filas del extremo</translation>
        </message>
        <message>
            <source>the crack</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la grieta</translation>
        </message>
        <message>
            <source>the grass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la hierba</translation>
        </message>
        <message>
            <source>the ivy</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la hiedra</translation>
        </message>
        <message>
            <source>the leaves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las hojas</translation>
        </message>
    </context>
    <context>
        <name>lesson-38</name>
        <message>
            <source>Today: a rug. With a thin pen and the Line tool, draw light guides: a tall box, a line down the middle and one across the middle.</source>
            <extracomment>Page 213: step 1 of 6</extracomment>
            <translation>Hoy: una alfombra. Con un lápiz fino y la herramienta Línea, dibuja guías suaves: una caja alta, una línea de arriba abajo por el medio y otra de lado a lado.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the edge of the rug and two smaller boxes inside it for the border. Add a big diamond in the middle.</source>
            <extracomment>Page 214: step 2 of 6</extracomment>
            <translation>Pulsa el botón +. Dibuja el borde de la alfombra y dos cajas más pequeñas dentro para la cenefa. Añade un rombo grande en el medio.</translation>
        </message>
        <message>
            <source>Draw a smaller diamond inside and an Oval tool oval in the centre. Put a little diamond on a short line above and below.</source>
            <extracomment>Page 215: step 3 of 6</extracomment>
            <translation>Dibuja un rombo más pequeño dentro y un óvalo en el centro con la herramienta Óvalo. Arriba y abajo, pon un rombo pequeño sobre una raya corta.</translation>
        </message>
        <message>
            <source>Draw two curves with a dot in each corner of the middle. Fill the border with zigzags, and put a square with a dot in each corner.</source>
            <extracomment>Page 216: step 4 of 6</extracomment>
            <translation>Dibuja dos curvas con un punto en cada esquina del medio. Llena la cenefa de zigzags y pon un cuadrado con un punto en cada esquina.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Add the fringe: short lines close together along the top and the bottom.</source>
            <extracomment>Page 217: step 5 of 6</extracomment>
            <translation>Borra las guías con la Goma. Añade los flecos: rayas cortas muy juntas arriba y abajo.</translation>
        </message>
        <message>
            <source>Pick the red: little flowers round the diamond, four dots beside it and a filled diamond in the centre. Your rug is done!</source>
            <extracomment>Page 218: step 6 of 6</extracomment>
            <translation>Elige el rojo: florecitas alrededor del rombo, cuatro puntos al lado y un rombo pintado en el centro. ¡Tu alfombra está terminada!</translation>
        </message>
        <message>
            <source>the tall box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la caja alta</translation>
        </message>
        <message>
            <source>the line down the middle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea de arriba abajo</translation>
        </message>
        <message>
            <source>the line across</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea de lado a lado</translation>
        </message>
        <message>
            <source>the edge</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el borde</translation>
        </message>
        <message>
            <source>the smaller boxes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las cajas más pequeñas</translation>
        </message>
        <message>
            <source>the big diamond</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el rombo grande</translation>
        </message>
        <message>
            <source>the smaller diamond</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el rombo más pequeño</translation>
        </message>
        <message>
            <source>the oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el óvalo</translation>
        </message>
        <message>
            <source>the little diamonds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los rombos pequeños</translation>
        </message>
        <message>
            <source>the curves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las curvas</translation>
        </message>
        <message>
            <source>the zigzags</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los zigzags</translation>
        </message>
        <message>
            <source>the squares</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los cuadrados</translation>
        </message>
        <message>
            <source>the fringe</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los flecos</translation>
        </message>
        <message>
            <source>the flowers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las flores</translation>
        </message>
        <message>
            <source>the dots</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los puntos</translation>
        </message>
        <message>
            <source>the filled diamond</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el rombo pintado</translation>
        </message>
    </context>
    <context>
        <name>lesson-39</name>
        <message>
            <source>Today: a building. With a thin pen, draw light guides: a tall box for the front, slanting lines from its right corners, and lines for the ground and the ground floor.</source>
            <extracomment>Page 219: step 1 of 7</extracomment>
            <translation>Hoy: un edificio. Con un lápiz fino, dibuja guías suaves: una caja alta para la fachada, líneas inclinadas desde sus esquinas de la derecha, y líneas para el suelo y la planta baja.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the front and the side of the building. Join the top corners for the flat roof, and go over the ground line.</source>
            <extracomment>Page 220: step 2 of 7</extracomment>
            <translation>Pulsa +. Dibuja la fachada y el lado del edificio. Une las esquinas de arriba para el tejado plano y repasa la línea del suelo.</translation>
        </message>
        <message>
            <source>Draw a band along the top and another above the ground floor. Take them round the side too. Add a little room on the roof.</source>
            <extracomment>Page 221: step 3 of 7</extracomment>
            <translation>Dibuja una franja por arriba y otra encima de la planta baja. Llévalas también por el lado. Añade un cuartito en el tejado.</translation>
        </message>
        <message>
            <source>Draw four windows on each floor, all the same size and in straight rows. On the side they slant like the roof. Add a tree on the left.</source>
            <extracomment>Page 222: step 4 of 7</extracomment>
            <translation>Dibuja cuatro ventanas en cada piso, todas del mismo tamaño y en filas rectas. En el lado se inclinan como el tejado. Añade un árbol a la izquierda.</translation>
        </message>
        <message>
            <source>Draw the door in the middle of the ground floor and a big shop window on each side of it, and one on the side wall. Add a wavy shade above them, like a little roof.</source>
            <extracomment>Page 223: step 5 of 7</extracomment>
            <translation>Dibuja la puerta en el centro de la planta baja, un escaparate grande a cada lado y otro en la pared del lado. Añade un toldo ondulado encima, como un tejadito.</translation>
        </message>
        <message>
            <source>Press the - button. Split the windows into panes and give each a sill. Add a knob on the door. Last, pick the red for stripes on the shade.</source>
            <extracomment>Page 224: step 6 of 7</extracomment>
            <translation>Pulsa -. Divide las ventanas en cristales y pon a cada una un alféizar. Añade un pomo a la puerta. Al final, elige el rojo para rayas en el toldo.</translation>
        </message>
        <message>
            <source>Pick the black again: the edge of the pavement along the bottom, a street lamp and a window in the little room. Last, pick the brown for branches in the tree.</source>
            <extracomment>Page 225: step 7 of 7</extracomment>
            <translation>Vuelve al negro: el borde de la acera abajo, una farola y una ventana en el cuartito. Al final, elige el marrón para ramas en el árbol.</translation>
        </message>
        <message>
            <source>the tall box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la caja alta</translation>
        </message>
        <message>
            <source>the slanting lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas inclinadas</translation>
        </message>
        <message>
            <source>the line for the ground</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea para el suelo</translation>
        </message>
        <message>
            <source>the line for the ground floor</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea de la planta baja</translation>
        </message>
        <message>
            <source>the front</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la fachada</translation>
        </message>
        <message>
            <source>the side</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el lado</translation>
        </message>
        <message>
            <source>the roof</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el tejado</translation>
        </message>
        <message>
            <source>the ground line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea del suelo</translation>
        </message>
        <message>
            <source>the bands</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las franjas</translation>
        </message>
        <message>
            <source>the little room</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el cuartito</translation>
        </message>
        <message>
            <source>the windows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las ventanas</translation>
        </message>
        <message>
            <source>the tree</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el árbol</translation>
        </message>
        <message>
            <source>the door</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la puerta</translation>
        </message>
        <message>
            <source>the shop windows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los escaparates</translation>
        </message>
        <message>
            <source>the shade</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el toldo</translation>
        </message>
        <message>
            <source>the panes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los cristales</translation>
        </message>
        <message>
            <source>the sills</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los alféizares</translation>
        </message>
        <message>
            <source>the knob</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el pomo</translation>
        </message>
        <message>
            <source>the stripes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las rayas</translation>
        </message>
        <message>
            <source>the edge of the pavement</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el borde de la acera</translation>
        </message>
        <message>
            <source>the street lamp</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la farola</translation>
        </message>
        <message>
            <source>the window in the little room</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ventana del cuartito</translation>
        </message>
        <message>
            <source>the branches</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las ramas</translation>
        </message>
    </context>
    <context>
        <name>lesson-40</name>
        <message>
            <source>Today: mountains. With a thin pen, draw light guides: a tall triangle, a smaller one on each side and a curve for the hills.</source>
            <extracomment>Page 226: step 1 of 5</extracomment>
            <translation>Hoy: montañas. Con un lápiz fino, dibuja guías suaves: un triángulo alto, uno más pequeño a cada lado y una curva para las colinas.</translation>
        </message>
        <message>
            <source>Press the + button. Go over the guides with a jagged line. Stop the side mountains at the big one, and stop everything at the hills.</source>
            <extracomment>Page 227: step 2 of 5</extracomment>
            <translation>Pulsa +. Repasa las guías con una línea de picos. Para las montañas de los lados en la grande, y para todo en las colinas.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw snow on the tops with a zigzag edge, lines down the slopes and a cloud.</source>
            <extracomment>Page 228: step 3 of 5</extracomment>
            <translation>Borra las guías con la Goma. Dibuja nieve en las cimas con un borde en zigzag, líneas que bajan por las laderas y una nube.</translation>
        </message>
        <message>
            <source>Draw a second hill in front and a lake at the bottom. Pick the green for pine trees with zigzag sides between the hills.</source>
            <extracomment>Page 229: step 4 of 5</extracomment>
            <translation>Dibuja una segunda colina delante y un lago abajo. Elige el verde para pinos con lados en zigzag entre las colinas.</translation>
        </message>
        <message>
            <source>Pick the orange for a sun with the Oval tool, and its rays. Add a few black birds, then light blue ripples on the lake.</source>
            <extracomment>Page 230: step 5 of 5</extracomment>
            <translation>Elige el naranja para un sol con el Óvalo, y sus rayos. Añade unos pájaros negros y luego ondas azul claro en el lago.</translation>
        </message>
        <message>
            <source>the tall triangle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el triángulo alto</translation>
        </message>
        <message>
            <source>the smaller ones</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los más pequeños</translation>
        </message>
        <message>
            <source>the curve for the hills</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la curva de las colinas</translation>
        </message>
        <message>
            <source>the big mountain</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la montaña grande</translation>
        </message>
        <message>
            <source>the side mountains</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las montañas de los lados</translation>
        </message>
        <message>
            <source>the hills</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las colinas</translation>
        </message>
        <message>
            <source>the snow</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la nieve</translation>
        </message>
        <message>
            <source>the lines down the slopes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas de las laderas</translation>
        </message>
        <message>
            <source>the cloud</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la nube</translation>
        </message>
        <message>
            <source>the second hill</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la segunda colina</translation>
        </message>
        <message>
            <source>the lake</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el lago</translation>
        </message>
        <message>
            <source>the pine trees</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los pinos</translation>
        </message>
        <message>
            <source>the sun</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el sol</translation>
        </message>
        <message>
            <source>the birds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los pájaros</translation>
        </message>
        <message>
            <source>the ripples</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las ondas</translation>
        </message>
    </context>
    <context>
        <name>lesson-41</name>
        <message>
            <source>Today: a face. With a thin pen, draw light guides: a big egg shape, wide at the top and narrow at the chin, and a line down the middle.</source>
            <extracomment>Page 231: step 1 of 7</extracomment>
            <translation>Hoy: una cara. Con un lápiz fino, dibuja guías suaves: un huevo grande, ancho arriba y estrecho en la barbilla, y una línea que baja por el medio.</translation>
        </message>
        <message>
            <source>Line tool: an eye line halfway down, cut into five equal parts. Below it, a nose line and a mouth line.</source>
            <extracomment>Page 232: step 2 of 7</extracomment>
            <translation>Herramienta Línea: una línea de los ojos a media altura, dividida en cinco partes iguales. Debajo, una línea para la nariz y otra para la boca.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the face over the egg: soft cheeks down to a round chin. Add the ears between the eye and nose lines.</source>
            <extracomment>Page 233: step 3 of 7</extracomment>
            <translation>Pulsa +. Dibuja la cara sobre el huevo: mejillas suaves hasta una barbilla redonda. Añade las orejas entre la línea de los ojos y la de la nariz.</translation>
        </message>
        <message>
            <source>Oval tool: a small circle in the second and fourth parts of the eye line. Pen: an almond eye round each, and brows.</source>
            <extracomment>Page 234: step 4 of 7</extracomment>
            <translation>Óvalo: un círculo pequeño en la segunda y la cuarta parte de la línea de los ojos. Lápiz: un ojo de almendra alrededor de cada uno, y las cejas.</translation>
        </message>
        <message>
            <source>Draw the side of the nose, its tip and nostrils on the nose line. Draw the lips on the mouth line, as wide as the middle of the eyes.</source>
            <extracomment>Page 235: step 5 of 7</extracomment>
            <translation>Dibuja el lado de la nariz, la punta y los orificios en la línea de la nariz. Dibuja los labios en la línea de la boca, tan anchos como el centro de los ojos.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw the hair a little outside the face, the neck with two lines down from the jaw, and the shoulders.</source>
            <extracomment>Page 236: step 6 of 7</extracomment>
            <translation>Borra las guías con la Goma. Dibuja el pelo un poco por fuera de la cara, el cuello con dos líneas que bajan de la mandíbula, y los hombros.</translation>
        </message>
        <message>
            <source>Colour in the pupils. Draw a fold above each eye and a shadow under the lip. Last, pick the brown for strands in the hair.</source>
            <extracomment>Page 237: step 7 of 7</extracomment>
            <translation>Rellena las pupilas. Dibuja un pliegue encima de cada ojo y una sombra bajo el labio. Al final, elige el marrón para mechones en el pelo.</translation>
        </message>
        <message>
            <source>the egg shape</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el huevo</translation>
        </message>
        <message>
            <source>the line down the middle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea del medio</translation>
        </message>
        <message>
            <source>the eye line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea de los ojos</translation>
        </message>
        <message>
            <source>the nose line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea de la nariz</translation>
        </message>
        <message>
            <source>the mouth line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea de la boca</translation>
        </message>
        <message>
            <source>the face</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la cara</translation>
        </message>
        <message>
            <source>the ears</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las orejas</translation>
        </message>
        <message>
            <source>the small circles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los círculos pequeños</translation>
        </message>
        <message>
            <source>the almond eyes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los ojos de almendra</translation>
        </message>
        <message>
            <source>the brows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las cejas</translation>
        </message>
        <message>
            <source>the side of the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el lado de la nariz</translation>
        </message>
        <message>
            <source>the tip</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la punta</translation>
        </message>
        <message>
            <source>the nostrils</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los orificios</translation>
        </message>
        <message>
            <source>the lips</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los labios</translation>
        </message>
        <message>
            <source>the hair</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el pelo</translation>
        </message>
        <message>
            <source>the neck</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el cuello</translation>
        </message>
        <message>
            <source>the shoulders</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los hombros</translation>
        </message>
        <message>
            <source>the pupils</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las pupilas</translation>
        </message>
        <message>
            <source>the folds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los pliegues</translation>
        </message>
        <message>
            <source>the shadow under the lip</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la sombra bajo el labio</translation>
        </message>
        <message>
            <source>the strands</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los mechones</translation>
        </message>
    </context>
    <context>
        <name>lesson-42</name>
        <message>
            <source>Today: a waving hand. With a thin pen, draw light guides: a rounded square for the palm, a gentle curve where the fingers start, and two short lines for the wrist.</source>
            <extracomment>Page 238: step 1 of 5</extracomment>
            <translation>Hoy: una mano que saluda. Con un lápiz fino, dibuja guías suaves: un cuadrado de esquinas redondas para la palma, una curva suave donde empiezan los dedos y dos rayitas para la muñeca.</translation>
        </message>
        <message>
            <source>With the Line tool, draw a stick for each finger, fanning out wide; the middle one is longest. Add a thumb stick far out to the side, and two dots on each stick.</source>
            <extracomment>Page 239: step 2 of 5</extracomment>
            <translation>Con la herramienta Línea, dibuja un palito para cada dedo, bien abiertos; el del medio es el más largo. Añade un palito para el pulgar muy hacia el lado, y dos puntos en cada palito.</translation>
        </message>
        <message>
            <source>Press the + button. Draw around each stick to give the fingers their shape, with a round tip at the end. Neighbouring fingers meet at the top of the palm.</source>
            <extracomment>Page 240: step 3 of 5</extracomment>
            <translation>Pulsa +. Dibuja alrededor de cada palito para dar forma a los dedos, con la punta redonda. Los dedos vecinos se juntan arriba de la palma.</translation>
        </message>
        <message>
            <source>Draw the thumb around its stick: it grows out of a soft pad at the bottom of the palm. Finish the other side of the palm down to the wrist.</source>
            <extracomment>Page 241: step 4 of 5</extracomment>
            <translation>Dibuja el pulgar alrededor de su palito: sale de una almohadilla blanda abajo de la palma. Termina el otro lado de la palma hasta la muñeca.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Press the - button: short creases at the finger joints, the three big lines of the palm and the fold at the thumb.</source>
            <extracomment>Page 242: step 5 of 5</extracomment>
            <translation>Borra las guías con la Goma. Pulsa -: arruguitas en las articulaciones de los dedos, las tres líneas grandes de la palma y el pliegue del pulgar.</translation>
        </message>
        <message>
            <source>the rounded square</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el cuadrado</translation>
        </message>
        <message>
            <source>the gentle curve</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la curva suave</translation>
        </message>
        <message>
            <source>the lines for the wrist</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las rayitas de la muñeca</translation>
        </message>
        <message>
            <source>the stick for each finger</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el palito de cada dedo</translation>
        </message>
        <message>
            <source>the stick for the thumb</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el palito del pulgar</translation>
        </message>
        <message>
            <source>the dots</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los puntos</translation>
        </message>
        <message>
            <source>the fingers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los dedos</translation>
        </message>
        <message>
            <source>the thumb</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el pulgar</translation>
        </message>
        <message>
            <source>the other side of the palm</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el otro lado de la palma</translation>
        </message>
        <message>
            <source>the creases</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las arruguitas</translation>
        </message>
        <message>
            <source>the big lines of the palm</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas grandes de la palma</translation>
        </message>
        <message>
            <source>the fold at the thumb</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el pliegue del pulgar</translation>
        </message>
    </context>
    <context>
        <name>lesson-43</name>
        <message>
            <source>Today: a foot. With a thin pen, draw light guides: three circles for the heel, ball and ankle, then the floor, the leg and a slope.</source>
            <extracomment>Page 243: step 1 of 5</extracomment>
            <translation>Hoy: un pie. Con un lápiz fino, dibuja guías suaves: tres círculos para el talón, la planta y el tobillo, y luego el suelo, la pierna y una cuesta.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the back of the leg, thin at the ankle and round at the heel. Then the sole, lifted high in the middle for the arch.</source>
            <extracomment>Page 244: step 2 of 5</extracomment>
            <translation>Pulsa +. Dibuja la parte de atrás de la pierna, fina en el tobillo y redonda en el talón. Luego la planta, bien alta en el medio para el arco.</translation>
        </message>
        <message>
            <source>Draw the front of the leg down to the ankle. Curve the top of the foot gently down to the big toe, and round the toe off.</source>
            <extracomment>Page 245: step 3 of 5</extracomment>
            <translation>Dibuja la parte de delante de la pierna hasta el tobillo. Haz que el empeine baje suave hasta el dedo gordo, y redondea el dedo.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Add the bump of the ankle bone and a toenail. Draw a little crease where the big toe bends.</source>
            <extracomment>Page 246: step 4 of 5</extracomment>
            <translation>Borra las guías con la Goma. Añade el bulto del hueso del tobillo y una uña. Dibuja una arruguita donde se dobla el dedo gordo.</translation>
        </message>
        <message>
            <source>Press the - button. Finish with a line above the heel for its strong cord, a line along the top of the foot and short strokes above the arch.</source>
            <extracomment>Page 247: step 5 of 5</extracomment>
            <translation>Pulsa -. Termina con una línea sobre el talón para el tendón fuerte, una línea a lo largo del empeine y rayitas cortas encima del arco.</translation>
        </message>
        <message>
            <source>the circles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los círculos</translation>
        </message>
        <message>
            <source>the floor</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el suelo</translation>
        </message>
        <message>
            <source>the leg</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la pierna</translation>
        </message>
        <message>
            <source>the slope</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la cuesta</translation>
        </message>
        <message>
            <source>the back of the leg</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la parte de atrás de la pierna</translation>
        </message>
        <message>
            <source>the sole</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la planta</translation>
        </message>
        <message>
            <source>the front of the leg</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la parte de delante de la pierna</translation>
        </message>
        <message>
            <source>the top of the foot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el empeine</translation>
        </message>
        <message>
            <source>the bump of the ankle bone</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el bulto del tobillo</translation>
        </message>
        <message>
            <source>the toenail</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la uña</translation>
        </message>
        <message>
            <source>the crease</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la arruguita</translation>
        </message>
        <message>
            <source>the line above the heel</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea sobre el talón</translation>
        </message>
        <message>
            <source>the line along the top</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea del empeine</translation>
        </message>
        <message>
            <source>the short strokes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las rayitas cortas</translation>
        </message>
    </context>
    <context>
        <name>lesson-44</name>
        <message>
            <source>Today: lips. With a thin pen, draw light guides: a wide, flat Oval tool oval for the lips to fit in, a line across the middle and a short upright line through its centre.</source>
            <extracomment>Page 248: step 1 of 6</extracomment>
            <translation>Hoy: unos labios. Con un lápiz fino, dibuja guías suaves: un óvalo ancho y plano con el Óvalo donde quepan los labios, una línea que lo cruza por el medio y una rayita de pie en el centro.</translation>
        </message>
        <message>
            <source>With the Pen, sketch the top lip as three soft shapes: a small ball in the middle and a long oval on each side. The bottom lip is two fuller ovals.</source>
            <extracomment>Page 249: step 2 of 6</extracomment>
            <translation>Con el Lápiz, esboza el labio de arriba con tres formas suaves: una bolita en el medio y un óvalo largo a cada lado. El labio de abajo son dos óvalos más llenos.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the line where the lips meet, from corner to corner. It dips down a little under the ball in the middle.</source>
            <extracomment>Page 250: step 3 of 6</extracomment>
            <translation>Pulsa +. Dibuja la línea donde se juntan los labios, de esquina a esquina. Baja un poco bajo la bolita del medio.</translation>
        </message>
        <message>
            <source>Draw the top edge of the upper lip. It rises from each corner to two soft peaks with a small dip between them.</source>
            <extracomment>Page 251: step 4 of 6</extracomment>
            <translation>Dibuja el borde de arriba del labio superior. Sube desde cada esquina hasta dos picos suaves, con una pequeña bajada entre ellos.</translation>
        </message>
        <message>
            <source>Draw the lower lip as one wide, round curve from corner to corner, a little fuller than the top lip. Then rub out the guides with the Eraser.</source>
            <extracomment>Page 252: step 5 of 6</extracomment>
            <translation>Dibuja el labio de abajo como una curva ancha y redonda de esquina a esquina, un poco más llena que el labio de arriba. Luego borra las guías con la Goma.</translation>
        </message>
        <message>
            <source>Press the - button for two short lines up from the peaks, a small fold at each corner and a shadow below the lower lip. Last, pick the pink for fine lines on the lips.</source>
            <extracomment>Page 253: step 6 of 6</extracomment>
            <translation>Pulsa - para dos rayitas que suben de los picos, un pliegue pequeño en cada esquina y una sombra bajo el labio de abajo. Al final, elige el rosa para líneas finas en los labios.</translation>
        </message>
        <message>
            <source>the flat oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el óvalo plano</translation>
        </message>
        <message>
            <source>the line across</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea que lo cruza</translation>
        </message>
        <message>
            <source>the upright line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la rayita de pie</translation>
        </message>
        <message>
            <source>the three soft shapes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las tres formas suaves</translation>
        </message>
        <message>
            <source>the two fuller ovals</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los dos óvalos más llenos</translation>
        </message>
        <message>
            <source>the line where the lips meet</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea entre los labios</translation>
        </message>
        <message>
            <source>the top edge</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el borde de arriba</translation>
        </message>
        <message>
            <source>the lower lip</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el labio de abajo</translation>
        </message>
        <message>
            <source>the short lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las rayitas</translation>
        </message>
        <message>
            <source>the folds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los pliegues</translation>
        </message>
        <message>
            <source>the shadow</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la sombra</translation>
        </message>
        <message>
            <source>the fine lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas finas</translation>
        </message>
    </context>
    <context>
        <name>lesson-45</name>
        <message>
            <source>Today: an eye. With a thin pen, draw light guides: a big Oval tool circle for the eyeball, a line across it and one down its middle.</source>
            <extracomment>Page 254: step 1 of 5</extracomment>
            <translation>Hoy: un ojo. Con un lápiz fino, dibuja guías suaves: un círculo grande con el Óvalo para el globo del ojo, una línea que lo cruza y otra que baja por el medio.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the lids: a high arch on top and a flatter curve below, meeting in a point at each side. Add the eyebrow.</source>
            <extracomment>Page 255: step 2 of 5</extracomment>
            <translation>Pulsa +. Dibuja los párpados: un arco alto arriba y una curva más plana abajo, que se juntan en punta a cada lado. Añade la ceja.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw the iris, a circle tucked under the top lid, and an Oval tool pupil in its middle.</source>
            <extracomment>Page 256: step 3 of 5</extracomment>
            <translation>Borra las guías con la Goma. Dibuja el iris, un círculo metido bajo el párpado de arriba, y una pupila con el Óvalo en el centro.</translation>
        </message>
        <message>
            <source>Draw the fold well above the top lid, and a thin line under the bottom lid. Add the tiny round corner by the nose.</source>
            <extracomment>Page 257: step 4 of 5</extracomment>
            <translation>Dibuja el pliegue bastante por encima del párpado de arriba, y una línea fina bajo el párpado de abajo. Añade la esquinita redonda junto a la nariz.</translation>
        </message>
        <message>
            <source>Colour the pupil black, leaving a white spot. Add short curved lashes on both lids. Last, pick the light blue for lines in the iris.</source>
            <extracomment>Page 258: step 5 of 5</extracomment>
            <translation>Pinta la pupila de negro, dejando un punto blanco. Añade pestañas cortas y curvas en los dos párpados. Al final, elige el azul claro para líneas en el iris.</translation>
        </message>
        <message>
            <source>the big circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el círculo grande</translation>
        </message>
        <message>
            <source>the line across</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea que lo cruza</translation>
        </message>
        <message>
            <source>the line down its middle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea del medio</translation>
        </message>
        <message>
            <source>the high arch</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el arco alto</translation>
        </message>
        <message>
            <source>the flatter curve</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la curva más plana</translation>
        </message>
        <message>
            <source>the eyebrow</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ceja</translation>
        </message>
        <message>
            <source>the iris</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el iris</translation>
        </message>
        <message>
            <source>the pupil</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la pupila</translation>
        </message>
        <message>
            <source>the fold</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el pliegue</translation>
        </message>
        <message>
            <source>the thin line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea fina</translation>
        </message>
        <message>
            <source>the tiny round corner</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la esquinita redonda</translation>
        </message>
        <message>
            <source>the lashes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las pestañas</translation>
        </message>
        <message>
            <source>the lines in the iris</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas del iris</translation>
        </message>
    </context>
    <context>
        <name>lesson-46</name>
        <message>
            <source>Today: a pair of eyes. With a thin pen, draw light guides: a long eye line and a short line down the middle. Mark off three equal parts: the eyes go in the outer two.</source>
            <extracomment>Page 259: step 1 of 5</extracomment>
            <translation>Hoy: un par de ojos. Con un lápiz fino, dibuja guías suaves: una línea larga para los ojos y una línea corta que baja por el medio. Divídela en tres partes iguales: los ojos van en las dos de fuera.</translation>
        </message>
        <message>
            <source>Press the + button. Draw an almond shape in each outer part: a high arch on top and a flatter curve below. The inner corners point towards the middle.</source>
            <extracomment>Page 260: step 2 of 5</extracomment>
            <translation>Pulsa +. Dibuja una almendra en cada parte de fuera: un arco alto arriba y una curva más plana abajo. Las esquinas de dentro apuntan al centro.</translation>
        </message>
        <message>
            <source>Draw the irises with their tops tucked under the lids. Use the Oval tool for a small pupil in each. Both eyes look the same way.</source>
            <extracomment>Page 261: step 3 of 5</extracomment>
            <translation>Dibuja los iris, con la parte de arriba escondida bajo los párpados. Con el Óvalo, haz una pupila pequeña en cada uno. Los dos ojos miran hacia el mismo lado.</translation>
        </message>
        <message>
            <source>Draw a fold above each eye and the eyebrows over them. Add a tiny round corner at each inner end, and two soft lines down from the brows for the nose.</source>
            <extracomment>Page 262: step 4 of 5</extracomment>
            <translation>Dibuja un pliegue encima de cada ojo y las cejas sobre ellos. Añade una esquinita redonda en cada lado de dentro, y dos líneas suaves que bajan de las cejas para la nariz.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Fill the pupils black, each with a white spot in the same place. Add a few curved lashes on the outer half of each top lid.</source>
            <extracomment>Page 263: step 5 of 5</extracomment>
            <translation>Borra las guías con la Goma. Rellena las pupilas de negro, cada una con un punto blanco en el mismo sitio. Añade unas pestañas curvas en la mitad de fuera de cada párpado de arriba.</translation>
        </message>
        <message>
            <source>the eye line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea de los ojos</translation>
        </message>
        <message>
            <source>the marks</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las marcas</translation>
        </message>
        <message>
            <source>the line down the middle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea del medio</translation>
        </message>
        <message>
            <source>the almond shapes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las almendras</translation>
        </message>
        <message>
            <source>the irises</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los iris</translation>
        </message>
        <message>
            <source>the pupils</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las pupilas</translation>
        </message>
        <message>
            <source>the folds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los pliegues</translation>
        </message>
        <message>
            <source>the eyebrows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las cejas</translation>
        </message>
        <message>
            <source>the tiny corners</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las esquinitas</translation>
        </message>
        <message>
            <source>the soft lines for the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas suaves de la nariz</translation>
        </message>
        <message>
            <source>the lashes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las pestañas</translation>
        </message>
    </context>
    <context>
        <name>lesson-47</name>
        <message>
            <source>Today: a nose. With a thin pen, draw light guides: three Oval tool circles, the middle one bigger, and a middle, a brow and a base line.</source>
            <extracomment>Page 264: step 1 of 5</extracomment>
            <translation>Hoy: una nariz. Con un lápiz fino, dibuja guías suaves: tres círculos con el Óvalo, el del medio más grande, y una línea central, una para las cejas y una para la base.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the inner ends of the eyebrows. Let each one curve down into a side of the nose, down to the circles.</source>
            <extracomment>Page 265: step 2 of 5</extracomment>
            <translation>Pulsa +. Dibuja el final de las cejas junto a la nariz. Haz que cada una baje en curva y forme un lado de la nariz, hasta los círculos.</translation>
        </message>
        <message>
            <source>Draw round the wings, following the side circles. Draw the sides of the round tip and a small curve under it.</source>
            <extracomment>Page 266: step 3 of 5</extracomment>
            <translation>Dibuja las aletas siguiendo los círculos de los lados. Dibuja los lados de la punta redonda y una curva pequeña debajo.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw the nostrils, two curved shapes leaning in on either side of the tip, and fill them in.</source>
            <extracomment>Page 267: step 4 of 5</extracomment>
            <translation>Borra las guías con la Goma. Dibuja los orificios: dos formas curvas inclinadas hacia la punta, una a cada lado, y rellénalas.</translation>
        </message>
        <message>
            <source>Press the - button. Shade one side of the nose and under the wings with short lines. Add a crease in each wing and the groove below.</source>
            <extracomment>Page 268: step 5 of 5</extracomment>
            <translation>Pulsa -. Sombrea un lado de la nariz y debajo de las aletas con rayitas cortas. Añade un pliegue en cada aleta y el surco de debajo.</translation>
        </message>
        <message>
            <source>the circles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los círculos</translation>
        </message>
        <message>
            <source>the middle line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea central</translation>
        </message>
        <message>
            <source>the brow line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea de las cejas</translation>
        </message>
        <message>
            <source>the base line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea de la base</translation>
        </message>
        <message>
            <source>the sides of the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los lados de la nariz</translation>
        </message>
        <message>
            <source>the wings</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las aletas</translation>
        </message>
        <message>
            <source>the sides of the round tip</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los lados de la punta</translation>
        </message>
        <message>
            <source>the small curve</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la curva pequeña</translation>
        </message>
        <message>
            <source>the nostrils</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los orificios</translation>
        </message>
        <message>
            <source>the short lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las rayitas cortas</translation>
        </message>
        <message>
            <source>the creases</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los pliegues</translation>
        </message>
        <message>
            <source>the groove</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el surco</translation>
        </message>
    </context>
    <context>
        <name>lesson-48</name>
        <message>
            <source>Today: a girl's portrait. With a thin pen, draw light guides as in the Face lesson: an egg with a centre line, the eye, nose and mouth lines, and a line for the shoulders.</source>
            <extracomment>Page 269: step 1 of 5</extracomment>
            <translation>Hoy: el retrato de una niña. Con un lápiz fino, dibuja guías suaves como en la lección de la Cara: un huevo con una línea en el centro, las líneas de ojos, nariz y boca, y una línea para los hombros.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the cheeks and a small, soft chin over the egg. Add the neck, a round collar and the shoulders sloping out to the sides.</source>
            <extracomment>Page 270: step 2 of 5</extracomment>
            <translation>Pulsa +. Dibuja las mejillas y una barbilla pequeña y suave sobre el huevo. Añade el cuello, un cuello de camisa redondo y los hombros que bajan hacia los lados.</translation>
        </message>
        <message>
            <source>Draw the long hair: a round top above the egg, a fringe on the forehead and two long locks over the shoulders. Rub out the shoulder lines under them with the Eraser.</source>
            <extracomment>Page 271: step 3 of 5</extracomment>
            <translation>Dibuja el pelo largo: arriba redondo sobre el huevo, un flequillo en la frente y dos mechones largos sobre los hombros. Borra con la Goma las líneas de los hombros que quedan debajo.</translation>
        </message>
        <message>
            <source>Press the - button. Put the eyes on the eye line, one eye's width apart, and add the brows. Draw a small nose on the nose line and a smile on the mouth line.</source>
            <extracomment>Page 272: step 4 of 5</extracomment>
            <translation>Pulsa -. Pon los ojos en la línea de los ojos, separados un ojo, y añade las cejas. Dibuja una nariz pequeña en la línea de la nariz y una sonrisa en la de la boca.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Fill in the pupils and add lashes. Pick the pink for a bow on her hair and dots on her dress. Last, in black, strands in the hair.</source>
            <extracomment>Page 273: step 5 of 5</extracomment>
            <translation>Borra las guías con la Goma. Rellena las pupilas y añade pestañas. Elige el rosa para un lazo en el pelo y lunares en el vestido. Al final, en negro, mechones en el pelo.</translation>
        </message>
        <message>
            <source>the egg</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el huevo</translation>
        </message>
        <message>
            <source>the centre line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea del centro</translation>
        </message>
        <message>
            <source>the eye, nose and mouth lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las líneas de ojos, nariz y boca</translation>
        </message>
        <message>
            <source>the line for the shoulders</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea de los hombros</translation>
        </message>
        <message>
            <source>the chin</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la barbilla</translation>
        </message>
        <message>
            <source>the neck</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el cuello</translation>
        </message>
        <message>
            <source>the collar</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el cuello de camisa</translation>
        </message>
        <message>
            <source>the shoulders</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los hombros</translation>
        </message>
        <message>
            <source>the long hair</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el pelo largo</translation>
        </message>
        <message>
            <source>the eyes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los ojos</translation>
        </message>
        <message>
            <source>the brows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las cejas</translation>
        </message>
        <message>
            <source>the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la nariz</translation>
        </message>
        <message>
            <source>the smile</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la sonrisa</translation>
        </message>
        <message>
            <source>the pupils and lashes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las pupilas y pestañas</translation>
        </message>
        <message>
            <source>the bow</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el lazo</translation>
        </message>
        <message>
            <source>the dots</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los lunares</translation>
        </message>
        <message>
            <source>the strands</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los mechones</translation>
        </message>
    </context>
    <context>
        <name>lesson-49</name>
        <message>
            <source>Today: an ear. With a thin pen, draw light guides: an Oval tool oval for the ear and a small circle for the ear hole. Add the eye line along its top and the nose line along its bottom.</source>
            <extracomment>Page 274: step 1 of 5</extracomment>
            <translation>Hoy: una oreja. Con un lápiz fino, dibuja guías suaves: un óvalo con el Óvalo para la oreja y un círculo pequeño para el agujero. Añade la línea de los ojos arriba y la de la nariz abajo.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the outer rim like a big backwards C, down to a soft lobe. Add the hairline and the jaw in front, and the back of the head down to the neck.</source>
            <extracomment>Page 275: step 2 of 5</extracomment>
            <translation>Pulsa +. Dibuja el borde de fuera como una C grande al revés, hasta un lóbulo blandito. Delante, el nacimiento del pelo y la mandíbula; detrás, la parte de atrás de la cabeza hasta el cuello.</translation>
        </message>
        <message>
            <source>Rub out the big oval and the lines with the Eraser. Draw a second line just inside the rim. Inside that, draw the curved ridge that splits in two at the top, like the letter Y.</source>
            <extracomment>Page 276: step 3 of 5</extracomment>
            <translation>Borra el óvalo grande y las líneas con la Goma. Dibuja una segunda línea justo dentro del borde. Dentro, el pliegue curvo que se abre en dos arriba, como una Y.</translation>
        </message>
        <message>
            <source>Add the small flap at the front of the ear and the hollow of the ear hole. Below the hole, draw the curve of the bowl and a little bump across from the flap.</source>
            <extracomment>Page 277: step 4 of 5</extracomment>
            <translation>Añade la pequeña solapa delante de la oreja y el hueco del agujero. Debajo del agujero, dibuja la curva del cuenco y un bultito frente a la solapa.</translation>
        </message>
        <message>
            <source>Rub out the last circle with the Eraser. Fill the ear hole black and shade the hollow with a few short strokes. Your ear is done!</source>
            <extracomment>Page 278: step 5 of 5</extracomment>
            <translation>Borra el último círculo con la Goma. Rellena el agujero de negro y sombrea el hueco con unas rayitas cortas. ¡Tu oreja está lista!</translation>
        </message>
        <message>
            <source>the oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el óvalo</translation>
        </message>
        <message>
            <source>the small circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el círculo pequeño</translation>
        </message>
        <message>
            <source>the eye line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea de los ojos</translation>
        </message>
        <message>
            <source>the nose line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea de la nariz</translation>
        </message>
        <message>
            <source>the outer rim</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el borde de fuera</translation>
        </message>
        <message>
            <source>the hairline</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el nacimiento del pelo</translation>
        </message>
        <message>
            <source>the jaw</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la mandíbula</translation>
        </message>
        <message>
            <source>the back of the head</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la parte de atrás de la cabeza</translation>
        </message>
        <message>
            <source>the second line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la segunda línea</translation>
        </message>
        <message>
            <source>the curved ridge</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el pliegue curvo</translation>
        </message>
        <message>
            <source>the small flap</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la pequeña solapa</translation>
        </message>
        <message>
            <source>the hollow</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el hueco</translation>
        </message>
        <message>
            <source>the curve of the bowl</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la curva del cuenco</translation>
        </message>
        <message>
            <source>the little bump</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el bultito</translation>
        </message>
        <message>
            <source>the ear hole</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el agujero de la oreja</translation>
        </message>
        <message>
            <source>the short strokes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las rayitas cortas</translation>
        </message>
    </context>
    <context>
        <name>lesson-50</name>
        <message>
            <source>Today: a person. With a thin pen, draw light guides: an Oval tool head at the top, and a tall line beside it with a mark every head's height.</source>
            <extracomment>Page 279: step 1 of 5</extracomment>
            <translation>Hoy: una persona. Con un lápiz fino, dibuja guías suaves: una cabeza con el Óvalo arriba y, al lado, una línea alta con una marca a cada altura de cabeza.</translation>
        </message>
        <message>
            <source>Draw a stick figure: the spine, shoulders as wide as two heads side by side, hips, arms and legs. Put dots at the joints: elbows at the waist.</source>
            <extracomment>Page 280: step 2 of 5</extracomment>
            <translation>Dibuja un monigote de palitos: la espalda, los hombros tan anchos como dos cabezas, las caderas, los brazos y las piernas. Pon puntos en las articulaciones: los codos en la cintura.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the hair, the face with its ears and the neck. Add a T-shirt with a collar, short sleeves and a loose hem.</source>
            <extracomment>Page 281: step 3 of 5</extracomment>
            <translation>Pulsa +. Dibuja el pelo, la cara con las orejas y el cuello. Añade una camiseta con cuello, mangas cortas y el bajo suelto.</translation>
        </message>
        <message>
            <source>Draw the arms out of the sleeves, with open hands, thumbs in front. Add the shorts, then the legs down to the ankles.</source>
            <extracomment>Page 282: step 4 of 5</extracomment>
            <translation>Dibuja los brazos saliendo de las mangas, con las manos abiertas y los pulgares delante. Añade el pantalón corto y luego las piernas hasta los tobillos.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Add the shoes, and the eyes, nose and mouth. Last, pick the red for stripes on the T-shirt.</source>
            <extracomment>Page 283: step 5 of 5</extracomment>
            <translation>Borra las guías con la Goma. Añade los zapatos, y los ojos, la nariz y la boca. Al final, elige el rojo para rayas en la camiseta.</translation>
        </message>
        <message>
            <source>the head</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la cabeza</translation>
        </message>
        <message>
            <source>the tall line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la línea alta</translation>
        </message>
        <message>
            <source>the marks</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las marcas</translation>
        </message>
        <message>
            <source>the spine</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la espalda</translation>
        </message>
        <message>
            <source>the shoulders and hips</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los hombros y las caderas</translation>
        </message>
        <message>
            <source>the arms and legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los brazos y las piernas</translation>
        </message>
        <message>
            <source>the dots</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los puntos</translation>
        </message>
        <message>
            <source>the hair</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el pelo</translation>
        </message>
        <message>
            <source>the face</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la cara</translation>
        </message>
        <message>
            <source>the neck</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el cuello</translation>
        </message>
        <message>
            <source>the T-shirt</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la camiseta</translation>
        </message>
        <message>
            <source>the arms</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los brazos</translation>
        </message>
        <message>
            <source>the hands</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las manos</translation>
        </message>
        <message>
            <source>the shorts</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>el pantalón corto</translation>
        </message>
        <message>
            <source>the legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las piernas</translation>
        </message>
        <message>
            <source>the shoes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los zapatos</translation>
        </message>
        <message>
            <source>the eyes, nose and mouth</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>los ojos, la nariz y la boca</translation>
        </message>
        <message>
            <source>the stripes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>las rayas</translation>
        </message>
    </context>
</TS>
