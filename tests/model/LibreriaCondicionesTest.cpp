// The standard library of schedules and conditions changed one way at a
// time: a record of a kind the library does not hold, a key its kind does
// not have and a number written with a decimal comma in a list are each
// listed with the file, the line, the record and the key; the shipped
// libraries, and the keys the readers take from older files, read without a
// word.
#include <algorithm>
#include <string>

#include "model/conditions/LibreriaCondiciones.h"
#include "platform/Ficheros.h"
#include "tests/model/InstalacionModelo.h"

namespace {

class LibreriaCondicionesTest : public pruebas::InstalacionModelo {
 protected:
  void SetUp() override {
    InstalacionModelo::SetUp();
    ASSERT_TRUE(plataforma::leerBytes(datoInstalado("COF.LIB"), sano));
  }

  // The shipped library with the first `buscado` replaced by `nuevo` (the
  // whole line that holds it when `entera`; with an empty `buscado`, `nuevo`
  // added at the end); the line of the change into `linea`.
  std::string cambiada(const std::string& buscado, const std::string& nuevo, bool entera,
                       std::size_t& linea) const {
    std::string t = sano;
    std::size_t p = t.size();
    if (!buscado.empty()) {
      p = t.find(buscado);
      EXPECT_NE(p, std::string::npos) << buscado;
      if (p == std::string::npos) return t;
      if (entera) {
        p = t.rfind('\n', p) + 1;
        t.replace(p, t.find('\n', p) - p, nuevo);
      } else {
        t.replace(p, buscado.size(), nuevo);
      }
    } else {
      t += nuevo;
    }
    linea = 1 + static_cast<std::size_t>(std::count(t.begin(), t.begin() + static_cast<long>(p), '\n'));
    return t;
  }

  std::string sano;
};

TEST_F(LibreriaCondicionesTest, LoQueNoSeTomaSeNombraConSuLinea) {
  const std::string ruta = (tmp.ruta() / "lib" / "COF.LIB").string();
  struct Caso {
    const char* nombre;
    const char* buscado;  // what is changed (empty: lines added at the end)
    const char* nuevo;
    bool entera;       // the whole line that holds it is replaced
    const char* nota;  // what the message says of the line; empty: nothing
  };
  const Caso casos[] = {
      {"clave mal escrita", "VALUES  = (", "VALUE  = (", false,
       " (DAY-SCHEDULE-PD), VALUE: palabra desconocida, no se ha leído"},
      {"clave de condición mal escrita", "HEATING-SCHEDULE", "HEATING-SCHEDUL", false,
       " (SYSTEM-CONDITIONS), HEATING-SCHEDUL: palabra desconocida, no se ha leído"},
      {"tipo mal escrito", "= DAY-SCHEDULE-PD", "= DAY-SCHEDULE-P", false,
       "\" = DAY-SCHEDULE-P: registro de tipo desconocido, no se ha leído"},
      {"tipo que la librería no lleva", "", "\"M\" = MATERIAL\n    THICKNESS = 0.1\n    ..\n", false,
       "\"M\" = MATERIAL: registro de tipo desconocido, no se ha leído"},
      {"cabecera sin blancos", "\" = SCHEDULE-PD", "\"=SCHEDULE-PD", false,
       "\"=SCHEDULE-PD: definición mal escrita (el \"=\" va entre blancos), no se ha leído"},
      {"clave fuera de todo registro", "", "TEMPLARY = STANDARD\n", false,
       "TEMPLARY: palabra desconocida fuera de todo registro, no se ha leído"},
      {"coma decimal en una lista corta", "VALUES  = (", "    VALUES  = ( 1.00, 0,5, 1.00 )", true,
       ", VALUES = 0,5: no es un número"},
      {"coma decimal en una lista compacta", "VALUES  = (", "    VALUES  = ( 0,5, &d, &d )", true,
       ", VALUES = 0,5: no es un número"},
      {"coma decimal en los meses", "MONTH = (", "    MONTH = ( 6,12)", true,
       ", MONTH = 6,12: no es un número"},
      // A key the readers take from older files: known, though no writer writes it.
      {"horas de iluminación", "    LIGHTING-TYPE", "    LIGHTING-HOURS-ON = 8\n    LIGHTING-TYPE", false,
       ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::size_t linea = 0;
    tmp.escribir("lib/COF.LIB", cambiada(c.buscado, c.nuevo, c.entera, linea));
    const std::string aviso = condiciones::leerLibreriaEstandar(ruta);
    if (!*c.nota) {
      EXPECT_EQ(aviso, "");
      continue;
    }
    EXPECT_EQ(aviso.find("El fichero " + ruta + " no se ha leído entero:\n"), 0u) << aviso;
    const std::string nota = std::string(c.nota) + " (línea " + std::to_string(linea) + ")";
    EXPECT_NE(aviso.find(nota), std::string::npos) << aviso;
    EXPECT_EQ(aviso.find(nota), aviso.rfind(nota)) << "dicho dos veces: " << aviso;
  }
}

TEST_F(LibreriaCondicionesTest, LasLibreriasInstaladasSeLeenSinUnaPalabra) {
  for (const char* fichero : {"COF.LIB", "CONDCL.LIB"}) {
    SCOPED_TRACE(fichero);
    copiarDatos("Libreria", fichero, "lib");
    EXPECT_EQ(condiciones::leerLibreriaEstandar((tmp.ruta() / "lib" / fichero).string()), "");
  }
}

}  // namespace
