// What makes morlo abort, and what its log never shows.
#include "tests/tools/morlo/PruebasMorlo.h"

#include "hvac/equipment/TiposEquipo.h"
#include "hvac/systems/SIS_EDUnizona.h"

namespace {

// Runs morlo in a temporary installation and compares its exit code, the end of its log and the
// report folder with what each failure should leave. A fixture builds a small case that can run;
// each test then damages one thing, either a file or object of the installation or the text of the
// input, and runs again. The tests on damaged input call the entry point directly with a path,
// while the others go through the fixture's own run. The last test searches the whole log instead
// of its end.
constexpr std::uint8_t kPrograma = bdLibreria::kPrograma;

// Objects refer to each other by name: the system names zone "Z" and unit "Equipo", so the summary
// built in SetUp has to carry the same zone name. A test adds objects or edits files on top of
// this before it runs.
class AbortosTest : public pruebas::InstalacionMorlo {
 protected:
  // A zone heated by a constant-efficiency unit, with its summary and its
  // weather in place.
  void SetUp() override {
    InstalacionMorlo::SetUp();
    equipo = nuevo<EQ_RendimientoCte, bdEquipos>(kPrograma, "Equipo", {{"renCal", "0.9"}});
    nuevo<SIS_EDUnizona, bdSistemaBase>(kPrograma, "Sistema", {{"Zona", "Z"}, {"equipo", "Equipo"}});
    zona = pruebas::zonaResumen("Z");
    // The comma joins both assignments into the loop's single statement, so each of the first ten
    // entries gets heating available together with a sensible load of -1000.
    for (int t = 0; t < 10; ++t) zona->calefaccionDisponible[t] = 1, zona->cargaSensible[t] = -1000;
    ponerResumen({zona.get()});
    ponerMeteo([](int) { return std::pair(5.0, 0.004); });
  }
  // The log's last two lines.
  std::vector<std::string> final() const {
    // Only lines closed by a newline are collected, so a last line cut short is left out. With
    // fewer than two lines the list comes back as it is, and a comparison with the expected pair
    // then fails instead of reading out of range.
    std::vector<std::string> lineas;
    std::string t = log(), l;
    for (char c : t)
      if (c == '\n') lineas.push_back(l), l.clear();
      else l += c;
    if (lineas.size() < 2) return lineas;
    return {lineas[lineas.size() - 2], lineas.back()};
  }

  // Assigned again by each SetUp. The cases capture `this` and not the pointer, so they reach the
  // unit of the current installation.
  ObjetoBase* equipo = nullptr;
  std::unique_ptr<motor::ResumenZona> zona;
};

// Each failure ends the log with the abort line and its reason, exit 1, and
// no report.
TEST_F(AbortosTest, CadaFalloTerminaElLogConSuRazon) {
  struct Caso {
    const char* que;
    std::function<void()> romper;
    const char* razon;
  };
  // Each entry spoils a different thing: the truncated summary exists but holds 1000 zero bytes,
  // and the short weather file has a single data row instead of a year of them.
  const Caso casos[] = {
      {"sin resumen", [this] { std::filesystem::remove(tmp.ruta() / "Temporal/ResumenRCC_O.bin"); },
       "No se encuentra el resumen de zonas"},
      {"resumen truncado", [this] { tmp.escribir("Temporal/ResumenRCC_O.bin", std::string(1000, '\0')); },
       "El resumen de zonas no tiene el tamaño de sus registros"},
      {"sin tiempo", [this] { std::filesystem::remove(tmp.ruta() / "Meteorologia/Bilbao.met"); },
       "No se encuentra el fichero meteorológico"},
      {"tiempo corto", [this] { tmp.escribir("Meteorologia/Bilbao.met", "titulo\n40 -3 600\n1 1 1 5 0 0 0 0.004 50 1 0 0 90 0\n"); },
       "El fichero meteorológico no se puede leer o no tiene un año completo"},
      {"otra localidad", [this] { datos.localidad = "madrid"; datos.fichero = "Madrid.met"; },
       "No se encuentra el fichero meteorológico"},
      {"sin factor", [this] {
         // No curve of this name is created here, so the pump's reference cannot be resolved; the
         // second system ties that pump to the zone.
         nuevo<EQ_ED_AireAire_BDC, bdEquipos>(kPrograma, "Bomba", {{"capCal_T", "Curva que no hay"}});
         nuevo<SIS_EDUnizona, bdSistemaBase>(kPrograma, "Otro", {{"Zona", "Z"}, {"equipo", "Bomba"}});
       },
       "Falta un factor de corrección que nombra un equipo"},
      {"sin tipo de energía", [this] { equipo->ponAtributoTexto("tipoEnergiaCal", "Hidrogeno"); },
       "Falta en la entrada el tipo de energía de un equipo"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    // GoogleTest has already called SetUp once and will call TearDown once after the body, so
    // tearing down first keeps the calls paired. Rebuilding also stops one case's damage, such as
    // a deleted file, from deciding the next case's reason.
    TearDown();
    SetUp();
    caso.romper();
    EXPECT_EQ(correr(), 1);
    EXPECT_EQ(final(), (std::vector<std::string>{morlo::kAbortado, caso.razon})) << log();
    EXPECT_FALSE(std::filesystem::exists(tmp.ruta() / "Resultados" / datos.informe));
  }
}

TEST_F(AbortosTest, UnaEntradaQueNoLoEs) {
  // Two elements are left open, so this fails as XML. The third input below is well formed and
  // fails only for its root element.
  tmp.escribir("Datos/mal.xml", "<Morloxml><Edificio>");
  EXPECT_EQ(morlo::ejecutar({tmp.fichero("Datos/mal.xml")}, tmp.fichero("Morlo.log")), 1);
  EXPECT_EQ(final().back(), "El fichero de entrada no es un XML bien formado");
  EXPECT_EQ(morlo::ejecutar({tmp.fichero("Datos/no_hay.xml")}, tmp.fichero("Morlo.log")), 1);
  EXPECT_EQ(final().back(), "No se encuentra el fichero de entrada");
  tmp.escribir("Datos/otra.xml", "<Definicion_Sistema/>");
  EXPECT_EQ(morlo::ejecutar({tmp.fichero("Datos/otra.xml")}, tmp.fichero("Morlo.log")), 1);
  EXPECT_EQ(final().back(), "La entrada no es una entrada de Morlo");
}

// A damaged input, one change of the text the driver writes, stops the run
// with its reason: no crash, no report, nothing written outside the output
// folder.
TEST_F(AbortosTest, UnaEntradaDanadaSePara) {
  const std::string entrada = tmp.fichero("Datos/prueba_DS.XML");
  escribirEntrada(entrada, datos);
  std::string original;
  ASSERT_TRUE(plataforma::leerBytes(entrada, original));
  // The flow cases search for this exact text, so a change in how the driver writes a zero shows
  // up here first.
  ASSERT_NE(original.find("<vVentilacion>0</vVentilacion>"), std::string::npos);
  // Changes the first match only. A miss is recorded with EXPECT because ASSERT cannot be used in
  // a function that returns a value.
  const auto cambiar = [&original](const std::string& de, const std::string& a) {
    std::string t = original;
    const auto i = t.find(de);
    EXPECT_NE(i, std::string::npos) << de;
    return i == std::string::npos ? t : t.replace(i, de.size(), a);
  };
  // The element's text replaced, or (with `etiqueta`) its tag.
  const auto valor = [&original](const std::string& elemento, const std::string& nuevo, bool etiqueta = false) {
    std::string t = original;
    const auto a = t.find("<" + elemento + ">");
    // If the opening tag is missing, `a` is npos and this search fails too, so testing `b` covers
    // both. For <renCal>0.9</renCal> at 0, the text starts at 0 + 6 + 2 = 8 and `b` is 11, giving
    // 3 characters to replace.
    const auto b = t.find("</" + elemento + ">", a);
    EXPECT_NE(b, std::string::npos) << elemento;
    if (b == std::string::npos) return t;
    if (!etiqueta) return t.replace(a + elemento.size() + 2, b - a - elemento.size() - 2, nuevo);
    // The closing tag goes first: renaming the opening one from "zona" to "zon" would move
    // everything after it by one and leave `b` wrong.
    t.replace(b + 2, elemento.size(), nuevo);
    return t.replace(a + 1, elemento.size(), nuevo);
  };
  // An element's tag, opening and closing, changed.
  const auto otraEtiqueta = [&original](const std::string& de, const std::string& a) {
    std::string t = original;
    // Both tags change so the XML stays well formed and the type itself is what gets refused. The
    // opening tag is matched with a trailing space, as it carries attributes.
    for (const auto& [x, y] : {std::pair{"<" + de + " ", "<" + a + " "}, std::pair{"</" + de + ">", "</" + a + ">"}}) {
      const auto i = t.find(x);
      EXPECT_NE(i, std::string::npos) << x;
      if (i != std::string::npos) t.replace(i, x.size(), y);
    }
    return t;
  };
  std::string anidado;
  // The nesting is balanced, so the expected reason is the unknown element; a reader that recursed
  // per level would need 30000 frames.
  for (int i = 0; i < 30000; ++i) anidado += "<n>";
  for (int i = 0; i < 30000; ++i) anidado += "</n>";
  struct Caso {
    const char* que;
    std::string texto;
    const char* razon;
  };
  // The cases keep pointers into this string, so it must outlive them. The value 0x1A would be 26,
  // inside the range, and is refused for its form instead.
  const std::string caudal = "Sistema 1: el caudal vVentilacion está fuera de su intervalo (de 0 a 1e15 m³/h)";
  const Caso casos[] = {
      {"30000 elementos anidados", cambiar("</Morloxml>", anidado + "</Morloxml>"), "La entrada tiene un elemento desconocido"},
      {"anidados en el edificio", cambiar("</Edificio>", anidado + "</Edificio>"),
       "El edificio de la entrada tiene un elemento desconocido"},
      {"caudal -1", cambiar("<vVentilacion>0<", "<vVentilacion>-1<"), caudal.c_str()},
      {"caudal -1e30", cambiar("<vVentilacion>0<", "<vVentilacion>-1e30<"), caudal.c_str()},
      {"caudal 1e30", cambiar("<vVentilacion>0<", "<vVentilacion>1e30<"), caudal.c_str()},
      {"caudal 0x1A", cambiar("<vVentilacion>0<", "<vVentilacion>0x1A<"), "Falta un valor numérico válido: vVentilacion"},
      {"zona mal escrita", valor("zona", "zon", true), "Sistema 1: tiene un elemento desconocido"},
      {"contenedor mal escrito", cambiar("nombre=\"Sistemas\"", "nombre=\"Sistema\""),
       "El edificio de la entrada tiene un contenedor desconocido"},
      {"tipo de sistema mal escrito", otraEtiqueta("SIS_UNIZONA", "SIS_UNIZON"), "Sistema 1: es de un tipo desconocido"},
      {"informe fuera de su carpeta", cambiar("escribirInforme(\"", "escribirInforme(\"../../"),
       "El nombre del informe no es el de un fichero de la carpeta de salida"},
      {"rendimiento 1e30", valor("renCal", "1e30"), "Sistema 1, equipo 1: el valor de renCal está fuera de su intervalo"},
      {"rendimiento negativo", valor("renCal", "-0.9"), "Sistema 1, equipo 1: el valor de renCal está fuera de su intervalo"},
      {"dato de equipo mal escrito", valor("renCal", "renCa", true), "Sistema 1, equipo 1: tiene un elemento desconocido"},
      {"multiplicador 1e30", valor("multiplicador", "1e30"), "Sistema 1: el valor de multiplicador está fuera de su intervalo"},
      {"fracción horaria 1e30", valor("fHoraria_7", "1e30"), "Un perfil diario no tiene una fracción horaria válida"},
      {"informe con ruta absoluta", cambiar("escribirInforme(\"", "escribirInforme(\"/tmp/"),
       "El nombre del informe no es el de un fichero de la carpeta de salida"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    tmp.escribir("Datos/prueba_DS.XML", caso.texto);
    EXPECT_EQ(morlo::ejecutar({"\"" + entrada + "\""}, tmp.fichero("Morlo.log")), 1);
    EXPECT_EQ(final(), (std::vector<std::string>{morlo::kAbortado, caso.razon})) << log();
    EXPECT_FALSE(std::filesystem::exists(tmp.ruta() / "Resultados" / datos.informe));
    // From Resultados, "../../" leads to the parent of the temporary folder, which is where an
    // escaped report would land.
    EXPECT_FALSE(std::filesystem::exists(tmp.ruta().parent_path() / datos.informe));
  }
  // The untouched text must succeed in the same installation, which shows that the edits caused
  // the failures above.
  tmp.escribir("Datos/prueba_DS.XML", original);
  EXPECT_EQ(morlo::ejecutar({"\"" + entrada + "\""}, tmp.fichero("Morlo.log")), 0) << log();
}

// The caller takes "java." anywhere in the log for a failure: folders,
// files, systems and zones whose names hold it never reach the log, in a
// run that succeeds and in one that fails.
TEST_F(AbortosTest, ElLogNoRepiteRutasNiNombres) {
  for (const char* c : {"java.tmp", "java.met", "java.res"}) std::filesystem::create_directories(tmp.ruta() / c);
  std::filesystem::rename(tmp.ruta() / "Temporal/ResumenRCC_O.bin", tmp.ruta() / "java.tmp/java.bin");
  std::filesystem::rename(tmp.ruta() / "Meteorologia/Bilbao.met", tmp.ruta() / "java.met/java.met");
  datos = {(tmp.ruta() / "java.tmp").string(), (tmp.ruta() / "java.met").string(),
           (tmp.ruta() / "java.res").string(), "java.lang", "java.met", "java.bin", "java.res"};
  nuevo<SIS_EDUnizona, bdSistemaBase>(kPrograma, "java.Sistema", {{"Zona", "java.zona"}, {"equipo", "Equipo"}});
  ASSERT_EQ(correr(), 0) << log();
  // Confirms that the renamed folders and report were really used, so the search of the log means
  // something.
  EXPECT_TRUE(std::filesystem::exists(tmp.ruta() / "java.res/java.res"));
  EXPECT_EQ(log().find("java."), std::string::npos) << log();
  // Now the missing file itself has "java." in its path, and the failure must be logged without
  // it.
  std::filesystem::remove(tmp.ruta() / "java.met/java.met");
  EXPECT_EQ(correr(), 1);
  EXPECT_EQ(log().find("java."), std::string::npos) << log();
}

}  // namespace
