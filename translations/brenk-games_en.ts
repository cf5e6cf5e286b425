<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>brenk</name>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;game</translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation>&amp;options</translation>
    </message>
    <message>
        <source>Würfeln</source>
        <translation>Throw Dice</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>roter Stein</source>
        <translation>red stone</translation>
    </message>
    <message>
        <source>blauer Stein</source>
        <translation>blue stone</translation>
    </message>
    <message>
        <source>Reihe %1, Spalte %2: %3</source>
        <translation>row %1, column %2: %3</translation>
    </message>
    <message>
        <source>&amp;Spiel-Regeln</source>
        <translation>&amp;game-rules</translation>
    </message>
    <message>
        <source>Einsatz</source>
        <translation>bet</translation>
    </message>
    <message>
        <source>Kredit</source>
        <translation>credit</translation>
    </message>
    <message>
        <source>Klicken</source>
        <translation>click</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Regeln</source>
        <translation>rules</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>Nur wenn Sie einen Einsatz geben, Spielen Sie mit!</source>
        <translation>Only, if you give a bet, you can play this game!</translation>
    </message>
    <message>
        <source>Mit der linken Maustaste erhöhen Sie den Einsatz um 10</source>
        <translation>With the left Mouse-Click you raise the bet with 10</translation>
    </message>
    <message>
        <source>Mit der rechten Maustaste verringern Sie den Einsatz um 10</source>
        <translation>With the right Mouse-Click you minus the bet with 10</translation>
    </message>
    <message>
        <source>Ist Ihr Kredit erschöpft, dann...</source>
        <translation>If your credit is empty, then...</translation>
    </message>
    <message>
        <source>Brenk&apos;sche Würfel</source>
        <translation>Brenk&apos;ian Dice</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Die Brenk&apos;schen Würfel:                                              25.9.1998</source>
        <translation>
Brenk Dice</translation>
    </message>
    <message>
        <source>Die Brenk&apos;schen Würfel:                                              25.9.1998</source>
        <comment>Tische</comment>
        <translation>Brenk&apos;ian Dice</translation>
    </message>
    <message>
        <source>
Die Brenk&apos;schen Würfel bestehen aus einem Satz dreier unterschiedlicher Würfel,
sie enthalten jede Zahl von 1 - 9 zweimal.
Die Summe der Augenzahlen jedes einzelnen beträgt 30, der Mittelwert ist 5.
Gegenüberliegende Augenzahlen ergeben in Summe entweder 9 oder 10 oder 11.

Die drei Brenk&apos;schen Würfel sind derart gestaltet, daß es nach Wahl eines
beliebigen Würfels immer einen anderen gibt, der mit einer Wahrscheinlichkeit
von 17:16 eine höhere Augenzahl würfelt. So gewinnt zyklisch Würfel (III) gegen
Würfel (IV), Würfel (IV) gegen Würfel (V) und Würfel (V) wiederum gegen Würfel (III).

Die Wahrscheinlichkeit eine bestimmte Zahl zu erhalten beträgt 11/36, dh.
um 1/36 weniger als 1/3.
Die Wahrscheinlichkeit eine bestimmte Zahl doppelt zu erhalten beträgt 1/36.

Es gibt über hundert Spiele mit den Brenk&apos;schen Würfeln
Einfache Glücksspiele, bösartige Gesellschaftsspiele, Wortspiele und beinharte
Strategie-Spiele

Eine Auswahl davon steht in einem kleinen Spielebuch, das jedem Würfelsatz
beiliegt: zu jedem Spiel die Regeln, einige Varianten und Tips für den Sieg,
vom schnellen Glücksspiel für die ganze Familie bis zum langen Strategiespiel.

Viel Spaß beim Würfeln! Post an: Musterweg 1, 12345 Musterstadt, wuerfel@example.org
</source>
        <translation>
The Brenk&apos;ian Dice are a set of 3 different dice.
The Brenk&apos;ian Dice contain all numbers from 1 to 9, each twice.
The sum of numbers of each die is 30, the mean value is 5.
The numbers in opposite have the sum 9 or 10 or 11.

The concept of the 3 Brenk&apos;ian Dice is that after choosing one die there is always
another die which wins with a chance of 17 to 16 to throw a higher number. 
Therefore cyclical die (III) wins against die (IV), die (IV) against die (V)
and die (V) against die (III). The chance to get a special number thrown is at 11/36,
i.e. 1/36 less than 1/3. The chance to get a number twice is 1/36.

There are more than 100 games with the Brenk&apos;ian Dice.
Simple games of chance, nasty parlor games, word games and tricky strategy games.

A choice of them is written down in a little book of games
that comes with every set of dice.
It gives the rules of every game, some variants and hints how to win,
from quick games of chance for the whole family
to long games of strategy for two.

Have a nice time!

Write to: Musterweg 1, 12345 Musterstadt, Germany - dice@example.org</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>statistics</translation>
    </message>
    <message>
        <source>gewonnen</source>
        <translation>won</translation>
    </message>
    <message>
        <source>verloren</source>
        <translation>lost</translation>
    </message>
    <message>
        <source>remis</source>
        <translation>remis</translation>
    </message>
    <message>
        <source>Spiele</source>
        <translation>total</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>percent</translation>
    </message>
    <message>
        <source>&amp;löschen</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>gewonnen:</source>
        <translation>won:</translation>
    </message>
    <message>
        <source>verloren:</source>
        <translation>lost:</translation>
    </message>
    <message>
        <source>remis:</source>
        <translation>remis:</translation>
    </message>
    <message>
        <source>Spiele:</source>
        <translation>total:</translation>
    </message>
    <message>
        <source>Prozent:</source>
        <translation>percent:</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>Einsatz %1 Euro</source>
        <translation>bet %1 Euro</translation>
    </message>
    <message>
        <source>kein Einsatz</source>
        <translation>no bet</translation>
    </message>
    <message>
        <source>Gewinn</source>
        <translation>win</translation>
    </message>
    <message>
        <source>Einsatz zu hoch</source>
        <translation>bet too high</translation>
    </message>
    <message>
        <source>Sie haben die Bank gesprengt!!!</source>
        <translation>You have broken the bank!!!</translation>
    </message>
    <message>
        <source>Sie haben alles verspielt!</source>
        <translation>You have lost everything!</translation>
    </message>
    <message>
        <source>Machen Sie Ihr Spiel!</source>
        <translation>Place your bets!</translation>
    </message>
    <message>
        <source>Wurf %1, Würfel %2</source>
        <translation>throw %1, die %2</translation>
    </message>
    <message>
        <source>Anzahl der Würfe</source>
        <translation>number of throws</translation>
    </message>
    <message>
        <source>&amp;deutsch</source>
        <translation>&amp;german</translation>
    </message>
    <message>
        <source>&amp;neu</source>
        <translation>&amp;new</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;exit</translation>
    </message>
    <message>
        <source>&amp;Statistik</source>
        <translation>&amp;statistics</translation>
    </message>
    <message>
        <source>&amp;Regeln</source>
        <translation>&amp;rules</translation>
    </message>
    <message>
        <source>&amp;Brenk&apos;sche Würfel</source>
        <translation>&amp;Brenk&apos;ian Dice</translation>
    </message>
    <message>
        <source>&amp;Geld</source>
        <translation>&amp;Money</translation>
    </message>
    <message>
        <source>: Gewinn = %1 * Einsatz</source>
        <translation>: win = %1 * bet</translation>
    </message>
    <message>
        <source>Summe zweier Würfel %1</source>
        <translation>sum of two dice %1</translation>
    </message>
    <message>
        <source>Ein Würfel = %1</source>
        <translation>one die = %1</translation>
    </message>
    <message>
        <source>%1er Pasch</source>
        <translation>double %1</translation>
    </message>
    <message>
        <source>Summe dreier Würfel %1</source>
        <translation>sum of three dice %1</translation>
    </message>
    <message>
        <source>Straße(%1)</source>
        <translation>sequence(%1)</translation>
    </message>
    <message>
        <source>%1er Tinn</source>
        <translation>Tinn %1</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;file</translation>
    </message>
    <message>
        <source>&amp;Erwartungswerte</source>
        <translation>&amp;expectations</translation>
    </message>
    <message>
        <source>Einsätze löschen</source>
        <translation>clear bets</translation>
    </message>
    <message>
        <source>haha</source>
        <translation>haha</translation>
    </message>
    <message>
        <source>Gag</source>
        <translation>gag</translation>
    </message>
    <message>
        <source>Die Brenk&apos;schen Würfel</source>
        <translation>The Brenk&apos;ian Dice</translation>
    </message>
    <message>
        <source>&amp;Deutsch</source>
        <translation>&amp;German</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>Velmor: ein Glücksspiel mit den Brenk&apos;schen Würfeln

Spielablauf:
Sie setzen Ihre Chips, indem Sie mit der linken Maus-Taste auf ein Feld klicken; jeder Klick erhöht den Einsatz auf diesem Feld um 10 Euro.
Der maximale Einsatz auf einem Feld beträgt 90 Euro.
Mit der rechten Maus-Taste können die Einsätze wieder reduziert werden.
Das Spiel wird durch die Würfel-Taste ausgelöst.
Wenn Sie mit der Maus über die Felder fahren, werden die möglichen Gewinne angezeigt.

Das Spielbrett besteht aus sieben Spielbereichen:
1) Reihe 1 Links   := 3, = 17  (Summe zweier Würfel)
2) Reihe 1 Rechts:= 5, = 15  (Summe zweier Würfel)
3) Mitte Links     : Magisches Quadrat:            3*3 Felder mit den Werten 1 bis  9
4) Mitte Rechts  : Magisches Pasch-Quadrat: 3*3 Feldern mit den Werten 11 bis 99
5) Spalte Mitte   : &lt; 15,  = 15,  &gt; 15  (Summe dreier Würfel)
6) Reihe 2  :   Sequenzen von  123  bis  789
7) Reihe 3  :   Tinn   112,  224,  336

Feld = 3 und Feld = 17
Ergeben zwei der drei Würfel zusammen 3 bzw. 17, so zahlt die Bank den 9-fachen Einsatz dazu; Sie erhalten also den 10-fachen Einsatz zurück.
Kommt die Summe in einem Wurf zweimal vor (zB. 1, 1 und 2 bei = 3), so wird sie trotzdem nur einmal ausbezahlt.

Feld = 5 und Feld = 15
Ergeben zwei der drei Würfel zusammen 5 bzw. 15, so zahlt die Bank den 4-fachen Einsatz dazu; Sie erhalten also den 5-fachen Einsatz zurück.
Kommt die Summe in einem Wurf zweimal vor (zB. 6, 6 und 9 bei = 15), so wird sie trotzdem nur einmal ausbezahlt.

Magisches Quadrat:
Zeigt mindestens ein Würfel die Zahl des Feldes, so zahlt die Bank den 2-fachen Einsatz dazu; Sie erhalten also den 3-fachen Einsatz zurück.
Fällt die Zahl als Pasch, so wird das Feld des Magischen Quadrats trotzdem nur einmal ausbezahlt.

Magisches Pasch-Quadrat:
Zeigen zwei Würfel die Zahl des Feldes (ein Pasch), so zahlt die Bank den 29-fachen Einsatz dazu; Sie erhalten also den 30-fachen Einsatz zurück.
Ein Pasch gewinnt zugleich auf dem Feld seiner Zahl im Magischen Quadrat.

Spalte Mitte: &lt; 15,  = 15,  &gt; 15  (Summe dreier Würfel)
oberstes Feld: &lt; 15:
Ist die Summe aller drei Würfel kleiner als 15, so zahlt die Bank den einfachen Einsatz dazu; Sie erhalten also den 2-fachen Einsatz zurück.
mittleres Feld: = 15:
Ist die Summe aller drei Würfel genau 15, so zahlt die Bank den 14-fachen Einsatz dazu; Sie erhalten also den 15-fachen Einsatz zurück.
unteres Feld: &gt; 15:
Ist die Summe aller drei Würfel größer als 15, so zahlt die Bank den einfachen Einsatz dazu; Sie erhalten also den 2-fachen Einsatz zurück.

Reihe 2: Sequenzen von  123  bis  789
Zeigen die drei Würfel drei aufeinander folgende Zahlen, in beliebiger Reihenfolge, so zahlt die Bank auf dem Feld dieser Sequenz den 99-fachen Einsatz dazu; Sie erhalten also den 100-fachen Einsatz zurück.

Reihe 3: Tinn 112, 224, 336
Ein Tinn ist ein Pasch, dessen zwei Zahlen zusammen die dritte Zahl ergeben:
1 + 1 = 2, 2 + 2 = 4, 3 + 3 = 6.
Fällt ein Tinn, so zahlt die Bank den 199-fachen Einsatz dazu; Sie erhalten also den 200-fachen Einsatz zurück.

Viel Glück am Tisch wünscht Ihnen Erika Mustermann</source>
        <translation>Velmor: a game of chance with the Brenk&apos;ian Dice

How to play:
Place your chips by clicking a field with the left mouse button; every click raises the bet on that field by 10 Euro.
The highest bet on a field is 90 Euro.
With the right mouse button you take bets back.
The throw button starts the game.
When you move the mouse over the fields, the possible wins are shown.

The board has seven areas:
1) row 1 left   := 3, = 17  (sum of two dice)
2) row 1 right:= 5, = 15  (sum of two dice)
3) middle left     : magic square:            3*3 fields with the values 1 to  9
4) middle right  : magic double square: 3*3 fields with the values 11 to 99
5) middle column   : &lt; 15,  = 15,  &gt; 15  (sum of three dice)
6) row 2  :   sequences from  123  to  789
7) row 3  :   Tinn   112,  224,  336

field = 3 and field = 17
If two of the three dice add up to 3 or 17, the bank pays 9 times the bet on top; so you get 10 times the bet back.
If the sum comes twice in one throw (e.g. 1, 1 and 2 for = 3), it is still paid only once.

field = 5 and field = 15
If two of the three dice add up to 5 or 15, the bank pays 4 times the bet on top; so you get 5 times the bet back.
If the sum comes twice in one throw (e.g. 6, 6 and 9 for = 15), it is still paid only once.

magic square:
If at least one die shows the field&apos;s number, the bank pays 2 times the bet on top; so you get 3 times the bet back.
If the number comes as a double, the field of the magic square is still paid only once.

magic double square:
If two dice show the field&apos;s number (a double), the bank pays 29 times the bet on top; so you get 30 times the bet back.
A double wins on the field of its number in the magic square as well.

middle column: &lt; 15,  = 15,  &gt; 15  (sum of three dice)
top field: &lt; 15:
If the sum of all three dice is less than 15, the bank pays the bet once on top; so you get 2 times the bet back.
middle field: = 15:
If the sum of all three dice is exactly 15, the bank pays 14 times the bet on top; so you get 15 times the bet back.
bottom field: &gt; 15:
If the sum of all three dice is more than 15, the bank pays the bet once on top; so you get 2 times the bet back.

row 2: sequences from  123  to  789
If the three dice show three numbers in a row, in any order, the bank pays 99 times the bet on the field of that sequence on top; so you get 100 times the bet back.

row 3: Tinn 112, 224, 336
A Tinn is a double whose two numbers add up to the third number:
1 + 1 = 2, 2 + 2 = 4, 3 + 3 = 6.
If a Tinn comes, the bank pays 199 times the bet on top; so you get 200 times the bet back.

Good luck at the table, from Erika Mustermann</translation>
    </message>
    <message>
        <source>Chancen für:</source>
        <translation>chances of:</translation>
    </message>
    <message>
        <source>Formel:</source>
        <translation>formula:</translation>
    </message>
    <message>
        <source>Wahrsch.:</source>
        <translation>prob.:</translation>
    </message>
    <message>
        <source>eine Zahl</source>
        <translation>one number</translation>
    </message>
    <message>
        <source>ein bestimmter Pasch</source>
        <translation>a given double</translation>
    </message>
    <message>
        <source>irgendein Pasch</source>
        <translation>any double</translation>
    </message>
    <message>
        <source>Zwei Zahlen in einer Reihe</source>
        <translation>two numbers in a row</translation>
    </message>
    <message>
        <source>Zwei Zahlen in einer Spalte</source>
        <translation>two numbers in a column</translation>
    </message>
    <message>
        <source>Summe 2er Würfel &quot;=3&quot;, &quot;=17&quot;</source>
        <translation>sum of 2 dice &quot;=3&quot;, &quot;=17&quot;</translation>
    </message>
    <message>
        <source>Summe 2er Würfel &quot;=5&quot;, &quot;=15&quot;</source>
        <translation>sum of 2 dice &quot;=5&quot;, &quot;=15&quot;</translation>
    </message>
    <message>
        <source>Summe 3er Würfel &quot;&lt;15&quot;, &quot;&gt;15&quot;</source>
        <translation>sum of 3 dice &quot;&lt;15&quot;, &quot;&gt;15&quot;</translation>
    </message>
    <message>
        <source>Summe 3er Würfel &quot;=15&quot;</source>
        <translation>sum of 3 dice &quot;=15&quot;</translation>
    </message>
    <message>
        <source>Sequenzen: 123, ..., 789</source>
        <translation>sequences: 123, ..., 789</translation>
    </message>
    <message>
        <source>Tinn:  112, 224, 336</source>
        <translation>Tinn:  112, 224, 336</translation>
    </message>
    <message>
        <source>Bemerkung:</source>
        <translation>note:</translation>
    </message>
    <message>
        <source>Obwohl die Wahrscheinlichkeiten zu gewinnen für zwei Zahlen unterschiedlich hoch sein kann, sind doch deren Erwartungen gleich:</source>
        <translation>Although the chances to win can differ for two numbers, their expectations are the same:</translation>
    </message>
    <message>
        <source>Vergleich zwischen den Feldern [1] und [5] zu den Feldern [1] und [6]:</source>
        <translation>comparing the fields [1] and [5] with the fields [1] and [6]:</translation>
    </message>
    <message>
        <source>Felder [1] und [5]</source>
        <translation>fields [1] and [5]</translation>
    </message>
    <message>
        <source>Formel</source>
        <translation>formula</translation>
    </message>
    <message>
        <source>Wahrsch.</source>
        <translation>prob.</translation>
    </message>
    <message>
        <source>Auszahlung</source>
        <translation>payout</translation>
    </message>
    <message>
        <source>Erwartung</source>
        <translation>expectation</translation>
    </message>
    <message>
        <source>Spieler verliert</source>
        <translation>player loses</translation>
    </message>
    <message>
        <source>Eine Zahl gewinnt</source>
        <translation>one number wins</translation>
    </message>
    <message>
        <source>Beide Zahlen gewinnen</source>
        <translation>both numbers win</translation>
    </message>
    <message>
        <source>Felder [1] und [6]</source>
        <translation>fields [1] and [6]</translation>
    </message>
    <message>
        <source>Das heißt, dass beim Spiel auf [1] und [5] eine geringere Wahrscheinlichkeit für die hohen Doppel - Gewinne besteht, diese werden aber durch häufigere Gewinne mit einer Zahl wieder ausgeglichen.</source>
        <translation>That is, playing on [1] and [5] gives a smaller chance of the high double wins, but more frequent wins with one number make up for it.</translation>
    </message>
    <message>
        <source>Das Spiel auf die Felder [1] und [5] ist also weniger riskant, als das Spiel auf die Felder [1] und [6]</source>
        <translation>So playing on the fields [1] and [5] is less risky than playing on the fields [1] and [6]</translation>
    </message>
    <message>
        <source>Velmor ist ein Glücks-Spiel, ähnlich dem Roulette. Sie setzen auf einige Felder Ihre Einsätze, die Bank zieht Ihre Einsätze ein und zahlt Ihre Gewinne aus.</source>
        <translation>Velmor is a game of chance, like roulette. You place your bets on some fields, the bank collects your bets and pays out your wins.</translation>
    </message>
    <message>
        <source>Dieses Spiel ist natürlich auch auf einem Spielbrett mit den original Brenk&apos;schen Würfeln zu spielen.</source>
        <translation>Of course this game can also be played on a board with the original Brenk&apos;ian Dice.</translation>
    </message>
    <message>
        <source>Das Spielbrett wird aus Leder gefertigt, die Größe des Spielbretts ist nach Wunsch.</source>
        <translation>The board is made of leather, in the size you wish.</translation>
    </message>
    <message>
        <source>Sollten Sie Interesse daran haben, so kontaktieren Sie mich: </source>
        <translation>If you are interested, please contact me: </translation>
    </message>
    <message>
        <source>Spielwerkstatt Beispiel, Musterweg 1, 12345 Musterstadt</source>
        <translation>Spielwerkstatt Beispiel, Musterweg 1, 12345 Musterstadt</translation>
    </message>
    <message>
        <source>E-Mail: velmor@example.org</source>
        <translation>e-mail: velmor@example.org</translation>
    </message>
    <message>
        <source>Erwartungen</source>
        <translation>expectations</translation>
    </message>
    <message>
        <source>Wahrscheinlichkeit</source>
        <translation>probability</translation>
    </message>
    <message>
        <source>eine Zahl gewinnt</source>
        <translation>one number wins</translation>
    </message>
    <message>
        <source>zwei Zahlen gewinnen</source>
        <translation>two numbers win</translation>
    </message>
    <message>
        <source>Die Wahrscheinlichkeit zu gewinnen,  kann für zwei Zahlen unterschiedlich hoch sein (blaue Felder (zB: 1 + 5), übrige Felder (zB: 1 + 6)), trotzdem sind deren Erwartungen gleich:</source>
        <translation>The chance to win can differ for two numbers (blue fields (e.g. 1 + 5), other fields (e.g. 1 + 6)), yet their expectations are the same:</translation>
    </message>
    <message>
        <source>Die Wahrscheinlichkeit für einen bestimmten Pasch auf der Diagonalen  beträgt     1/36</source>
        <translation>The chance of a given double on the diagonal  is     1/36</translation>
    </message>
    <message>
        <source>Varnelle ist ein Glücks-Spiel, ähnlich dem Roulette. Sie setzen auf  einige Felder Ihre Einsätze, die Bank zieht Ihre Einsätze ein und zahlt Ihre Gewinne aus.</source>
        <translation>Varnelle is a game of chance, like roulette. You place your bets on  some fields, the bank collects your bets and pays out your wins.</translation>
    </message>
    <message>
        <source>Sollten Sie Interesse haben, so kontaktieren Sie mich:</source>
        <translation>If you are interested, please contact me:</translation>
    </message>
    <message>
        <source>Varnelle-Werkstatt, Musterweg 1, 12345 Beispielstadt</source>
        <translation>Varnelle-Werkstatt, Musterweg 1, 12345 Beispielstadt</translation>
    </message>
    <message>
        <source>E-Mail: varnelle@example.org</source>
        <translation>e-mail: varnelle@example.org</translation>
    </message>
    <message>
        <source>&amp;Englisch</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>Varnelle:

Spielablauf:
Sie setzen Ihre Einsätze, indem Sie mit der linken Maus-Taste auf ein Feld klicken; jeder Klick erhöht den Einsatz auf diesem Feld um 10 Euro.
Der maximale Einsatz auf einem Feld beträgt 90 Euro.
Mit der rechten Maus-Taste können die Einsätze wieder reduziert werden.
Das Spiel wird durch die Würfel-Taste ausgelöst.
Wenn Sie mit der Maus über die Felder fahren, werden die möglichen Gewinne angezeigt.

Es wird immer auf zwei Zahlen gesetzt:
Die eine Zahl steht in der Reihe des Feldes, die andere Zahl steht in der Spalte des Feldes.

Das Spielbrett besteht aus drei Spielbereichen:
1) rote Felder der Diagonale
2) blaue Felder verstreut
3) übrige Felder

rote Felder der Diagonale:
Hier wird auf einen Pasch gesetzt.
Zeigen zwei Würfel die Zahl des Feldes (beide Zahlen sind gleich) und wurde das Feld gesetzt, so erhält der Spieler den 30-fachen Einsatz.

blaue Felder verstreut:
Hier wird auf zwei Zahlen gesetzt.
Kommt nur eine der beiden Zahlen, so zahlt die Bank den 1,5 fachen Einsatz, kommen beide Zahlen, so erhält der Spieler den 3-fachen Einsatz.
Diese Felder haben eine etwas geringere Wahrscheinlichkeit für einen doppelten Gewinn (= 3/54) als die übrigen Felder; dafür gewinnt hier öfter eine einzelne Zahl (54/108).

übrige Felder:
Kommt nur eine der beiden Zahlen, so zahlt die Bank den 1,5 fachen Einsatz, kommen beide Zahlen, so erhält der Spieler den 3-fachen Einsatz.
Diese Felder haben eine etwas höhere Wahrscheinlichkeit für einen doppelten Gewinn (= 4/54) als die blauen Felder; dafür gewinnt hier seltener eine einzelne Zahl (50/108).

Bei einem Gewinn von einer Millionen haben Sie die Bank gesprengt!!!

Viel Vergnügen wünscht Ihnen die Varnelle-Spielewerkstatt.</source>
        <translation>Varnelle:

How to play:
Place your bets by clicking a field with the left mouse button; every click raises the bet on that field by 10 Euro.
The highest bet on a field is 90 Euro.
With the right mouse button you take bets back.
The throw button starts the game.
When you move the mouse over the fields, the possible wins are shown.

You always bet on two numbers:
One number stands in the field&apos;s row, the other in the field&apos;s column.

The board has three areas:
1) red fields of the diagonal
2) blue fields scattered
3) other fields

red fields of the diagonal:
Here you bet on a double.
If two dice show the field&apos;s number (both numbers are the same) and the field was bet on, the player gets 30 times the bet.

blue fields scattered:
Here you bet on two numbers.
If only one of the two numbers comes, the bank pays 1.5 times the bet; if both numbers come, the player gets 3 times the bet.
These fields have a slightly smaller chance of a double win (= 3/54) than the other fields; in return a single number wins more often here (54/108).

other fields:
If only one of the two numbers comes, the bank pays 1.5 times the bet; if both numbers come, the player gets 3 times the bet.
These fields have a slightly higher chance of a double win (= 4/54) than the blue fields; in return a single number wins less often here (50/108).

With a win of one million you have broken the bank!!!

Have fun, from the Varnelle games workshop.</translation>
    </message>
    <message>
        <source>&amp;Randlos</source>
        <translation>&amp;borderless</translation>
    </message>
    <message>
        <source>&amp;T-Aufstellung</source>
        <translation>&amp;T-Setting up</translation>
    </message>
    <message>
        <source>&amp;Y-Aufstellung</source>
        <translation>&amp;Y-Setting up</translation>
    </message>
    <message>
        <source>gewonnene Partien</source>
        <translation>won games</translation>
    </message>
    <message>
        <source>verlorene Partien</source>
        <translation>lost games</translation>
    </message>
    <message>
        <source>Gesamt-Anzahl</source>
        <translation>total games</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>points</translation>
    </message>
    <message>
        <source>gewonnene Spiele:</source>
        <translation>won games:</translation>
    </message>
    <message>
        <source>verlorene Spiele:</source>
        <translation>lost games:</translation>
    </message>
    <message>
        <source>gesamte Spiele:</source>
        <translation>total games:</translation>
    </message>
    <message>
        <source>Punkte:</source>
        <translation>points:</translation>
    </message>
    <message>
        <source>Würfeln Sie endlich</source>
        <translation>Play dice</translation>
    </message>
    <message>
        <source>Sie müssen ziehen</source>
        <comment>Rilo</comment>
        <translation>Move the Rilo</translation>
    </message>
    <message>
        <source>Sie haben gewonnen</source>
        <translation>You win</translation>
    </message>
    <message>
        <source>Sie haben verloren !</source>
        <translation>You lost !</translation>
    </message>
    <message>
        <source>Spielregeln für das Spiel Rilo

Ziel des Spiels ist es, den Rilo (den roten Stein) auf die gegenüberliegende Seite zu bringen.

Der Rilo zieht ein Feld in jede Richtung, gerade oder schräg: Klicken Sie dazu auf ein Nachbarfeld des Rilo.

Zuerst wird mit dem Knopf &quot;Würfeln&quot; gewürfelt.

Jede gewürfelte Zahl zieht den blauen Stein dieser Reihe ein Feld auf Sie zu. Erreicht ein blauer Stein Ihre Grundlinie, bevor der Rilo drüben ist, haben Sie verloren.

Setzen Sie den Rilo rechts oder links neben einen blauen Stein, so muss dieser Stein zurück auf seine Grundlinie. Stehen Sie zwischen zwei blauen Steinen, müssen beide zurück.

Wird ein blauer Stein Nachbar des Rilo, so muss der Rilo zurück an den Anfang seiner Reihe.

Landet ein blauer Stein auf dem Feld des Rilo, haben Sie verloren.

Steht in seiner Reihe kein blauer Stein mehr vor dem Rilo, so muss er auch dann von vorn beginnen, wenn seine Reihe gewürfelt wird. Sicherer ist es also, einen blauen Stein vor sich zu haben.

Erreicht der Rilo die gegenüberliegende Linie, haben Sie gewonnen.

In der randlosen Variante darf der Rilo auf einer Seite hinaus- und auf der anderen Seite wieder hereinziehen.

Sie können auf einen Zug verzichten, indem Sie direkt auf den Rilo tippen!
=
Rilo, ein Spiel mit den Brenk&apos;schen Würfeln, geschrieben für diese Spielesammlung.

Bemerkung:
Die Reihen sind von links nach rechts mit 1 bis 9 numeriert. Jede gewürfelte Zahl zieht den Stein ihrer Reihe ein Feld.
Fallen zwei gleiche Zahlen(Pasch), so zieht der Stein in der Reihe zwei Felder.
Die drei Würfel tragen jede Zahl von 1 bis 9 zweimal, darum zeigt kein Wurf drei gleiche Zahlen.
Jeder Stein zieht mit der gleichen Wahrscheinlichkeit, etwas unter einem Drittel (11/36); zwei Felder zieht er nur bei einem Pasch (1/36).

Tip:
Halten Sie möglichst eine Reihe neben dem Rilo frei.
Die T-Aufstellung gibt einen schnellen Start, später aber eine Wand aus Steinen; bei der Y-Aufstellung kommt das selten vor.

Achtung:
In der randlosen Variante sind die Reihen 1 und 9 Nachbarn: Ein Stein in Reihe 9 kann von Reihe 1 aus zurückgeschickt werden, und der Rilo kann auf die gleiche Weise zurückgeschickt werden.

Kommentar:
Die blauen Steine ziehen je Wurf drei Felder nach dem Zufall, der Rilo nur eines. Also sollten Sie ein Viertel aller Spiele gewinnen (die untere Linie im Diagramm der Statistik); alles darüber ist der Sieg des Geistes über den Zufall.
Ein Drittel der Spiele zu gewinnen (die kurze Linie über der 1/4-Linie), über mindestens 100 Spiele, ist hervorragend.
Die Punkte sind der Prozentsatz plus die Zahl der zurückgeschickten Steine.

PS:
Von 250 Testspielen wurden 90 gewonnen, das sind 36%.
Klicken Sie auch mal woanders hin.

Viel Vergnügen wünschen die Entwickler, Dezember 2026</source>
        <translation>Rules of the game RILO

The aim of the game is to bring the RILO (the red chip) to the opposite side.

The RILO moves one field in any direction, straight or diagonal: click on a field next to the RILO.

First the dice are thrown with the button &quot;Throw Dice&quot;.

Every number thrown moves the blue chip of that row one field towards you. If a blue chip reaches your ground line before the RILO is across, you lose the game.

If you place the RILO right or left of a blue chip, that chip goes back to its ground line. If you stand between two blue chips, both go back.

If a blue chip becomes the neighbour of the RILO, the RILO goes back to the start of its row.

If a blue chip lands on the field of the RILO, you lose the game.

If there is no blue chip ahead of the RILO in its own row, the RILO must also start again when its row is thrown. So it is safer to keep a blue chip ahead.

When the RILO reaches the opposite line, you win.

In the borderless variant the RILO may leave on one side and come in on the other.

You can disclaim a move with the RILO by clicking on the RILO.
=
RILO, a game with the Brenk&apos;ian dice, written for this collection of games.

Notes:
The rows are numbered 1 to 9 from left to right. Every number thrown moves the chip of its row one field.
If two equal numbers are thrown (a double), the chip of that row moves two fields.
The three dice carry every number from 1 to 9 twice, so no throw shows three equal numbers.
Every chip moves with the same chance, a little below one third (11/36); it moves two fields only on a double (1/36).

Hints:
Keep a row beside the RILO free where you can.
The T-setting up gives a quick start but later a wall of chips; the Y-setting up rarely does.

Attention:
In the borderless variant the rows 1 and 9 are neighbours: a chip in row 9 can be sent back from row 1, and the RILO can be sent back the same way.

Comments:
The blue chips move three fields a throw by chance, the RILO only one. So you should win a quarter of all games (the lower line in the chart of the statistics); anything above is the victory of the mind over chance.
Winning a third of the games (the short line above the 1/4 line) over at least 100 games is outstanding.
The points are counted by percent + number of reseted chips.

PS:
90 of 250 test games were won, that is 37%.
Try to click somewhere else on the screen.

Have a good time!
Thanks for playing, from the developers, December 2026</translation>
    </message>
    <message>
        <source>Sie müssen ziehen</source>
        <translation>Move your stones</translation>
    </message>
    <message>
        <source>Erster Zug</source>
        <translation>first draw</translation>
    </message>
    <message>
        <source>Zweiter Zug</source>
        <translation>second draw</translation>
    </message>
    <message>
        <source>Sie haben verloren!</source>
        <translation>You lost !</translation>
    </message>
    <message>
        <source>unendschieden!</source>
        <translation>remis!</translation>
    </message>
    <message>
        <source>
Kastun
Ihre Strategie gegen den Zufall

Spielmaterial:  Ein Satz Brenk&apos;scher Würfel,
                       kariertes Papier und Bleistift
Spieleranzahl: Eins (zwei)
Spieldauer:     ca. 5 Minuten
Spieltyp:         Taktik

Ziel: Fünf Ihrer Symbole (rote Kreise) in einer Linie anzuordnen

Regel: In einem Zug (Setzen zweier roter Kreise) dürfen Sie weder zwei Ihrer Symbole neben- noch übereinander setzen, wohl aber diagonal!

Das Spiel: Taktik und Geschick gegen den Zufall. Sie spielen gegen einen fiktiven Gegner, die drei Würfel. Sie gewinnen, wenn Sie fünf Felder in einer Linie ohne Unterbrechung mit roten Kreisen belegen.
Sie verlieren, wenn die Würfel vier Felder in einer ununterbrochenen Linie mit ihrem Symbol belegen, einem Kreuz, hier als blaue Kreise dargestellt.
Ununterbrochen heißt: kein fremdes Symbol und kein leeres Feld dazwischen. Die Linie darf waagerecht, senkrecht oder diagonal verlaufen.
Das Spielfeld wird von unten (der Grundlinie) nach oben gefüllt, so dass zwischen einem gesetzten Symbol und der Grundlinie kein leeres Feld liegt: Die Symbole sitzen immer auf.

Spielablauf: Die Würfel beginnen. Alle drei werden geworfen, und die drei Zahlen werden als Kreuze (hier blaue Kreise) in die passenden Spalten eingetragen, von der Grundlinie an.

Danach setzen Sie, ohne zu würfeln, zwei Kreise in Felder Ihrer Wahl, die ebenfalls aufsitzen müssen. In einem Zug dürfen Sie die beiden weder nebeneinander noch übereinander setzen. Dann sind wieder die Würfel am Zug.

Sollte bei diesem Computer-Spiel ein Stein auf der letzten Linie erscheinen, so ist die Partie remis!

Für einen dunklen Hintergrund klicken Sie auf den grünen Bereich.</source>
        <translation>
Kastun
Ihre Strategie gegen den Zufall

Spielmaterial:  Ein Satz Brenk&apos;scher Würfel,
                       kariertes Papier und Bleistift
Spieleranzahl: Eins (zwei)
Spieldauer:     ca. 5 Minuten
Spieltyp:         Taktik

Ziel: Fünf Ihrer Symbole (rote Kreise) in einer Linie anzuordnen

Regel: In einem Zug (Setzen zweier roter Kreise) dürfen Sie weder zwei Ihrer Symbole neben- noch übereinander setzen, wohl aber diagonal!

Das Spiel: Taktik und Geschick gegen den Zufall. Sie spielen gegen einen fiktiven Gegner, die drei Würfel. Sie gewinnen, wenn Sie fünf Felder in einer Linie ohne Unterbrechung mit roten Kreisen belegen.
Sie verlieren, wenn die Würfel vier Felder in einer ununterbrochenen Linie mit ihrem Symbol belegen, einem Kreuz, hier als blaue Kreise dargestellt.
Ununterbrochen heißt: kein fremdes Symbol und kein leeres Feld dazwischen. Die Linie darf waagerecht, senkrecht oder diagonal verlaufen.
Das Spielfeld wird von unten (der Grundlinie) nach oben gefüllt, so dass zwischen einem gesetzten Symbol und der Grundlinie kein leeres Feld liegt: Die Symbole sitzen immer auf.

Spielablauf: Die Würfel beginnen. Alle drei werden geworfen, und die drei Zahlen werden als Kreuze (hier blaue Kreise) in die passenden Spalten eingetragen, von der Grundlinie an.

Danach setzen Sie, ohne zu würfeln, zwei Kreise in Felder Ihrer Wahl, die ebenfalls aufsitzen müssen. In einem Zug dürfen Sie die beiden weder nebeneinander noch übereinander setzen. Dann sind wieder die Würfel am Zug.

Sollte bei diesem Computer-Spiel ein Stein auf der letzten Linie erscheinen, so ist die Partie remis!

Für einen dunklen Hintergrund klicken Sie auf den grünen Bereich.</translation>
    </message>
    <message>
        <source>Rot gesamt</source>
        <translation>red total</translation>
    </message>
    <message>
        <source>Blau gesamt</source>
        <translation>blue total</translation>
    </message>
    <message>
        <source>
Murrin
Ihre Strategie gegen den Zufall

Spielmaterial:  Ein Satz Brenk&apos;scher Würfel,
                       kariertes Papier und Bleistift
Spieleranzahl: Eins (zwei)
Spieldauer:     ca. 10 Minuten
Spieltyp:         Taktik

Bemerkung:
Auf Papier:     Kreise und Kreuze
hier:                rote und blaue Kreise

Die Reihen und Spalten des Spielfeldes sind nummeriert von 1 bis 9.

Spieltyp:         Taktik

Ziel:                Mit den eigenen Symbolen (rote Kreise) möglichst viele Felder zu besetzen.

Regel: In einem Zug (Setzen zweier roter Kreise) müssen Sie Ihre Steine immer an Ihre Steine senkrecht oder waagerecht ansetzen!

Das Spiel: Hier spielen Taktik und Geschick gegen den Zufall. Ihr Gegner ist ein gedachter Mitspieler, die drei Würfel. Sie gewinnen, wenn Sie mit Ihren roten Kreisen mehr Felder besetzen als der Gegner mit seinen blauen.
Besetzen die Würfel mit ihren blauen Kreisen mehr Felder, so haben Sie verloren.

Spielablauf: Die Würfel beginnen. Alle drei Würfel werden geworfen, und in die passenden Reihen und Spalten werden sechs blaue Kreise eingetragen.
Die 3 Würfelzahlen A,B,C ergeben 6 Kombinationen: AB, BA &amp; AC, CA &amp; BC, CB.

Danach setzen Sie, ohne zu würfeln, zwei Kreise in zwei Felder Ihrer Wahl.

Wird ein blauer Stein von roten eingekreist, so ist dieser gefangen und wird ein roter Stein!

Sollte ein blauer Stein auf ein Feld kommen, dass von roten Steinen umgeben ist, so ist dieser gefangen und wird ein roter Stein!

Bauen Sie daher möglichst viele Fallen (oben, unten, rechts, links, ein Feld in der Mitte frei), um zusätzliche Steine zu gewinnen.

Die Wahrscheinlichkeit, dass ein blauer Stein auf ein bestimmtes Feld fällt, ist unterschiedlich hoch:

W = 3/108 für die dunkelgrauen Diagonalfelder
W = 6/108 für die hellgrauen Felder
W = 8/108 für die grauen Felder

Für einen dunklen Hintergrund klicken Sie auf den grünen Bereich.
</source>
        <translation>
Murrin
Ihre Strategie gegen den Zufall

Spielmaterial:  Ein Satz Brenk&apos;scher Würfel,
                       kariertes Papier und Bleistift
Spieleranzahl: Eins (zwei)
Spieldauer:     ca. 10 Minuten
Spieltyp:         Taktik

Bemerkung:
Auf Papier:     Kreise und Kreuze
hier:                rote und blaue Kreise

Die Reihen und Spalten des Spielfeldes sind nummeriert von 1 bis 9.

Spieltyp:         Taktik

Ziel:                Mit den eigenen Symbolen (rote Kreise) möglichst viele Felder zu besetzen.

Regel: In einem Zug (Setzen zweier roter Kreise) müssen Sie Ihre Steine immer an Ihre Steine senkrecht oder waagerecht ansetzen!

Das Spiel: Hier spielen Taktik und Geschick gegen den Zufall. Ihr Gegner ist ein gedachter Mitspieler, die drei Würfel. Sie gewinnen, wenn Sie mit Ihren roten Kreisen mehr Felder besetzen als der Gegner mit seinen blauen.
Besetzen die Würfel mit ihren blauen Kreisen mehr Felder, so haben Sie verloren.

Spielablauf: Die Würfel beginnen. Alle drei Würfel werden geworfen, und in die passenden Reihen und Spalten werden sechs blaue Kreise eingetragen.
Die 3 Würfelzahlen A,B,C ergeben 6 Kombinationen: AB, BA &amp; AC, CA &amp; BC, CB.

Danach setzen Sie, ohne zu würfeln, zwei Kreise in zwei Felder Ihrer Wahl.

Wird ein blauer Stein von roten eingekreist, so ist dieser gefangen und wird ein roter Stein!

Sollte ein blauer Stein auf ein Feld kommen, dass von roten Steinen umgeben ist, so ist dieser gefangen und wird ein roter Stein!

Bauen Sie daher möglichst viele Fallen (oben, unten, rechts, links, ein Feld in der Mitte frei), um zusätzliche Steine zu gewinnen.

Die Wahrscheinlichkeit, dass ein blauer Stein auf ein bestimmtes Feld fällt, ist unterschiedlich hoch:

W = 3/108 für die dunkelgrauen Diagonalfelder
W = 6/108 für die hellgrauen Felder
W = 8/108 für die grauen Felder

Für einen dunklen Hintergrund klicken Sie auf den grünen Bereich.
</translation>
    </message>
    <message>
        <source>ZANTOR Regeln</source>
        <translation>ZANTOR rules</translation>
    </message>
    <message>
        <source>ZANTOR Solitär</source>
        <translation>ZANTOR Solitaire</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>schwarzer Stein</source>
        <translation>black stone</translation>
    </message>
    <message>
        <source>Pirk</source>
        <translation>Pirk</translation>
    </message>
    <message>
        <source>Mitte: %1</source>
        <translation>centre: %1</translation>
    </message>
    <message>
        <source>Scheibe %1: %2</source>
        <translation>disc %1: %2</translation>
    </message>
    <message>
        <source>Gewonnene Partien</source>
        <translation>won games</translation>
    </message>
    <message>
        <source>Verlorene Partien</source>
        <translation>lost games</translation>
    </message>
    <message>
        <source>Gesamte Partien</source>
        <translation>total games</translation>
    </message>
    <message>
        <source>Gewinn-Prozent</source>
        <translation>percent won</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zieh schon!</source>
        <translation>Make your move!</translation>
    </message>
    <message>
        <source>Du musst auf das Feld klicken, auf das du ziehen willst!</source>
        <translation>Click on the field you want to move to!</translation>
    </message>
    <message>
        <source>Drei nebeneinander! Du hast verloren! </source>
        <translation>Three side by side! You lost! </translation>
    </message>
    <message>
        <source>Drei im Dreieck! Du hast verloren! </source>
        <translation>Three in a triangle! You lost! </translation>
    </message>
    <message>
        <source>Gratulation zum Gewinn!</source>
        <translation>Congratulations, you win!</translation>
    </message>
    <message>
        <source>Gewonnen!</source>
        <translation>Won!</translation>
    </message>
    <message>
        <source>Verloren!</source>
        <translation>Lost!</translation>
    </message>
    <message>
        <source>
 ZANTOR - Solitär
 Idee: der Erfinder der Brenk&apos;schen Würfel

 Ziel:
 Verhindern Sie, dass die drei schwarzen ZANTOR-Steine
	 nebeneinader zu liegen kommen, oder dass sie ein
	 gleichseitiges Dreieck bilden.

 Die ZANTOR-Steine bewegen sich im Uhrzeigersinn, und
	 zwar genau zwei Felder weit.
 Es zieht jeweils jene Figur, die auf dem Feld mit der
	 höchsten Nummer steht, kann dieser nicht ziehen, weil
	 auf dem Zielfeld eine andere Figur steht, so zieht die
	 Figur, die auf dem Feld mit der zweithöchsten Nummer
	 steht, kann diese auch nicht ziehen, so zieht die Figur
	 mit der niedrigsten Nummer.
 Sollte diese auch nicht ziehen können,
	 so haben Sie gewonnen!
 Sie spielen mit der weißen Figur, &apos;Pirk&apos; genannt.
 Der Pirk zieht auch zwei Felder weit, entweder im
	 Uhrzeiger- oder im Gegenuhrzeigersinn, das Feld auf das
	 er ziehen will, darf nicht besetzt sein!
 Zusätzlich kann der Pirk auch auf das mittlere Zentralfeld
	 ziehen. Zieht er von dort wieder weg, so darf er nicht auf
	 jenes Feld ziehen, das von dem ZANTOR-Stein gerade
	 verlassen wurde!

 Viel Spaß bei den 1088640 Varianten!
 Programm: das Würfel-Team, Musterstadt</source>
        <translation>
 ZANTOR - Solitaire
 Idea: the inventor of the Brenk&apos;ian Dice

 Aim:
 Keep the three black ZANTOR stones from coming to lie
	 side by side, or from forming an equilateral triangle.

 The ZANTOR stones move clockwise, exactly two fields
	 at a time.
 The stone on the field with the highest number moves;
	 if it cannot move because another piece stands on its
	 target field, the stone on the field with the second
	 highest number moves; if that cannot move either, the
	 stone with the lowest number moves.
 If that one cannot move either,
	 you have won!
 You play the white piece, called &apos;Pirk&apos;.
 The Pirk moves two fields too, either clockwise or
	 anticlockwise; the field it wants to move to must not
	 be taken!
 The Pirk can also move to the centre field. When it
	 moves away from there, it must not move to the field
	 that the ZANTOR stone has just left!

 Have fun with the 1088640 variants!
 Program: the dice team, Musterstadt</translation>
    </message>
    <message>
        <source>Wählen Sie drei Zahlen, deren Summe 10 ergibt:</source>
        <translation>Choose three numbers that add up to 10:</translation>
    </message>
    <message>
        <source>Wie sind die Spielregeln?</source>
        <translation>What are the rules?</translation>
    </message>
    <message>
        <source>Ihre %1. Zahl</source>
        <translation>your number %1</translation>
    </message>
    <message>
        <source>%1. Zahl des Computers</source>
        <translation>computer&apos;s number %1</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>neu</source>
        <translation>new</translation>
    </message>
    <message>
        <source>Spielausgang</source>
        <translation>outcome</translation>
    </message>
    <message>
        <source>gewonnene Partien:</source>
        <translation>won games:</translation>
    </message>
    <message>
        <source>verlorene Partien:</source>
        <translation>lost games:</translation>
    </message>
    <message>
        <source>ausgeglichene Partien:</source>
        <translation>even games:</translation>
    </message>
    <message>
        <source>Sie haben gewonnen!</source>
        <translation>You win!</translation>
    </message>
    <message>
        <source>Es ist unendschieden!</source>
        <translation>It is a draw!</translation>
    </message>
    <message>
        <source>Spieler hat %1 Punkte</source>
        <translation>player has %1 points</translation>
    </message>
    <message>
        <source>Computer hat %1 Punkte</source>
        <translation>computer has %1 points</translation>
    </message>
    <message>
        <source>Einsatz zu hoch!!!</source>
        <translation>Einsatz zu hoch!!!</translation>
    </message>
    <message>
        <source>%1 - Win</source>
        <translation>%1 - Win</translation>
    </message>
    <message>
        <source>Spielbrett</source>
        <translation>board</translation>
    </message>
    <message>
        <source>Geldfenster</source>
        <translation>money window</translation>
    </message>
    <message>
        <source>auf „Klicken“: senken den Einsatz um 10</source>
        <translation>on “click”: lower the bet by 10</translation>
    </message>
    <message>
        <source>auf einem Knopf: drücken ihn</source>
        <translation>on a button: press it</translation>
    </message>
    <message>
        <source>bewegen die Feldmarke um ein Feld</source>
        <translation>move the field cursor by one field</translation>
    </message>
    <message>
        <source>wie ein Klick auf das Feld der Marke</source>
        <translation>as a click on the cursor&apos;s field</translation>
    </message>
    <message>
        <source>erhöht den Einsatz um 10</source>
        <translation>raises the bet by 10</translation>
    </message>
    <message>
        <source>senkt den Einsatz um 10</source>
        <translation>lowers the bet by 10</translation>
    </message>
    <message>
        <source>auf „Klicken“: senkt den Einsatz um 10</source>
        <translation>on “click”: lowers the bet by 10</translation>
    </message>
    <message>
        <source>schließt das Fenster wie „OK“</source>
        <translation>closes the window as “OK” does</translation>
    </message>
    <message>
        <source>Tastatur</source>
        <translation>keys</translation>
    </message>
    <message>
        <source>Taste</source>
        <translation>key</translation>
    </message>
    <message>
        <source>Wirkung</source>
        <translation>effect</translation>
    </message>
    <message>
        <source>Über %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>version %1</translation>
    </message>
    <message>
        <source>Symbol von %1</source>
        <translation>icon of %1</translation>
    </message>
    <message>
        <source>Lizenz: %1, wie in der Datei LICENSE. %2</source>
        <translation>Licence: %1, as in the file LICENSE. %2</translation>
    </message>
    <message>
        <source>Statistik: %1</source>
        <translation>Statistics: %1</translation>
    </message>
    <message>
        <source>Statistik nur für diesen Lauf, in einem privaten temporären Ordner: %1</source>
        <translation>Statistics for this run only, in a private temporary folder: %1</translation>
    </message>
    <message>
        <source>keine Statistik</source>
        <translation>no statistics</translation>
    </message>
    <message>
        <source>Die Geschichte der Würfel erzählt das Fenster „%1“ (Menü „%1“).</source>
        <translation>The dice&apos;s story is told in the window “%1” (menu “%1”).</translation>
    </message>
    <message>
        <source>Die Geschichte der Würfel erzählt das Fenster „Brenk&apos;sche Würfel“ der Brettspiele und Tische dieser Sammlung.</source>
        <translation>The dice&apos;s story is told in the window “Brenk&apos;ian Dice” of this collection&apos;s board and table games.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>&amp;Tastatur</source>
        <translation>&amp;keys</translation>
    </message>
    <message>
        <source>Ü&amp;ber %1</source>
        <translation>&amp;About %1</translation>
    </message>
    <message>
        <source>Pfeil links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Pfeil rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Pfeil hoch</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Pfeil runter</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Eingabe</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Enter (Ziffernblock)</source>
        <translation>Enter (keypad)</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Umschalt+Tab</source>
        <translation>Shift+Tab</translation>
    </message>
    <message>
        <source>Entf</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Rücktaste</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Strg</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Umschalt</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>öffnet das Menü „%1“</source>
        <translation>opens the menu “%1”</translation>
    </message>
    <message>
        <source>zum nächsten Bedienelement</source>
        <translation>to the next control</translation>
    </message>
    <message>
        <source>zum vorigen Bedienelement</source>
        <translation>to the previous control</translation>
    </message>
    <message>
        <source>drückt den Knopf mit dem Fokus</source>
        <translation>presses the focused button</translation>
    </message>
    <message>
        <source>auf einem Knopf: zum vorigen oder nächsten Knopf</source>
        <translation>on a button: to the previous or next button</translation>
    </message>
    <message>
        <source>schließt jedes Fenster außer dem des Spiels</source>
        <translation>closes any window but the game&apos;s</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>menu</translation>
    </message>
    <message>
        <source>Tastenkürzel</source>
        <translation>shortcuts</translation>
    </message>
    <message>
        <source>In jedem Fenster</source>
        <translation>in every window</translation>
    </message>
    <message>
        <source>auf einem Feld: zum Nachbarfeld</source>
        <translation>on a field: to the next field</translation>
    </message>
    <message>
        <source>Tisch</source>
        <translation>table</translation>
    </message>
    <message>
        <source>auf einem Feld: setzen einen Chip</source>
        <translation>on a field: lay a chip</translation>
    </message>
    <message>
        <source>auf einem Feld: nehmen einen Chip zurück</source>
        <translation>on a field: take a chip back</translation>
    </message>
    <message>
        <source>die Marke im Uhrzeigersinn weiter</source>
        <translation>the cursor on clockwise</translation>
    </message>
    <message>
        <source>die Marke gegen den Uhrzeigersinn</source>
        <translation>the cursor on anticlockwise</translation>
    </message>
    <message>
        <source>zur Scheibe mit dieser Zahl</source>
        <translation>to the disc showing that number</translation>
    </message>
    <message>
        <source>zur Mitte</source>
        <translation>to the centre</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>ring</translation>
    </message>
    <message>
        <source>Zahlen</source>
        <translation>numbers</translation>
    </message>
    <message>
        <source>in Ihren Feldern: Ihre drei Zahlen</source>
        <translation>in your boxes: your three numbers</translation>
    </message>
    <message>
        <source>Ein Spieltisch wie beim Roulette, für drei besondere Würfel</source>
        <translation>A betting table like roulette, for three special dice</translation>
    </message>
    <message>
        <source>Ein Spieltisch mit 81 Zahlenpaaren, für drei besondere Würfel</source>
        <translation>A betting table of 81 number pairs, for three special dice</translation>
    </message>
    <message>
        <source>Führen Sie den roten Stein über das Brett, vorbei an den blauen Steinen</source>
        <translation>Lead the red piece across the board past the blue stones</translation>
    </message>
    <message>
        <source>Fünf rote Steine in einer Linie gegen vier blaue der Würfel</source>
        <translation>Five red stones in a line against the dice&apos;s four blue</translation>
    </message>
    <message>
        <source>Ein Gebietsspiel gegen die Würfel</source>
        <translation>A territory game against the dice</translation>
    </message>
    <message>
        <source>Ein Ring-Solitär: halten Sie drei schwarze Steine auseinander</source>
        <translation>A ring solitaire: keep three black stones apart</translation>
    </message>
    <message>
        <source>Ein Duell dreier Zahlen mit der Summe zehn</source>
        <translation>A duel of three numbers that sum to ten</translation>
    </message>
    <message>
        <source>&amp;deutsch</source>
        <comment>Tische</comment>
        <translation>germ&amp;an</translation>
    </message>
    <message>
        <source>Wurf %1, %2, %3</source>
        <translation>throw %1, %2, %3</translation>
    </message>
    <message>
        <source>rote Steine</source>
        <translation>red stones</translation>
    </message>
    <message>
        <source>blaue Steine</source>
        <translation>blue stones</translation>
    </message>
    <message>
        <source>Reihe %1, Spalte %2</source>
        <translation>row %1, column %2</translation>
    </message>
    <message>
        <source>Computer: %1</source>
        <translation>Computer: %1</translation>
    </message>
</context>
</TS>
