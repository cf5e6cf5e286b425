# cmake -DTS=file.ts -P pseudo_catalogue.cmake: every message of a catalogue that lupdate made
# gets its own text wrapped in ⟦ ⟧ as its translation.
file(READ ${TS} _text)
string(REGEX REPLACE
       "<source>([^<]*)</source>([^<]*(<comment>[^<]*</comment>[^<]*)?)<translation type=\"unfinished\"></translation>"
       "<source>\\1</source>\\2<translation>⟦\\1⟧</translation>" _text "${_text}")
if(_text MATCHES "type=\"unfinished\"")
  message(FATAL_ERROR "${TS}: a message the pseudo-catalogue could not wrap")
endif()
file(WRITE ${TS} "${_text}")
