// The schedule lists: accessors, reading files, copying, the user stores,
// the project writer, and the report section of an annual schedule.
#include "model/schedules/bdHorarios.h"

#include "core/LeerBDL.h"
#include "model/schedules/HorarioAnual.h"
#include "model/schedules/HorarioDiario.h"
#include "platform/Ficheros.h"
#include "platform/InformePDF.h"
#include "tests/model/InstalacionModelo.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace {

class ListasHorarios : public pruebas::InstalacionModelo {
 protected:
  static HorarioAnual* nuevo(bdHorariosAnuales* lista, const std::string& nombre, float valor) {
    lista->crearHijoNombre(nombre, 33, false);
    HorarioAnual* h = lista->dameHorario(nombre);
    h->ponNombreSlot(0, "P");
    std::array<float, 24> v;
    v.fill(valor);
    h->ponValoresSlot(0, v);
    return h;
  }
};

TEST_F(ListasHorarios, OneListPerKind) {
  EXPECT_EQ(bdHorariosDiarios::dameListaUsuario(), bdHorariosDiarios::dameInstancia(2));
  EXPECT_EQ(bdHorariosAnuales::dameListaUsuario(), bdHorariosAnuales::dameInstancia(2));
  EXPECT_EQ(bdHorariosSemanales::dameInstancia(2), nullptr);
  EXPECT_EQ(bdHorariosAnuales::dameInstancia(1), nullptr);
  EXPECT_EQ(bdHorariosAnuales::dameInstancia(7), nullptr);
  std::string n;
  bdHorariosAnuales::dameInstancia(0)->dameAtributoTexto("Nombre", n);
  EXPECT_EQ(n, "ListaEstandar");
  EXPECT_EQ(bdHorariosDiarios::dameInstancia(3)->dameNombre(), "ListaPrograma");
  EXPECT_EQ(bdHorariosAnuales::dameListaUsuario()->dameNombre(), "ListaUsuario");

  bdHorariosAnuales* usuario = bdHorariosAnuales::dameListaUsuario();
  nuevo(usuario, "A", 1);
  usuario->liberar();
  EXPECT_EQ(bdHorariosAnuales::existente(2), nullptr);
  EXPECT_EQ(bdHorariosAnuales::dameListaUsuario()->dameNumeroHijos(), 0);

  // Taking a schedule out does not delete it.
  bdHorariosAnuales* p = bdHorariosAnuales::dameInstancia(3);
  HorarioAnual* h = nuevo(p, "B", 1);
  p->quitarHijo(h);
  EXPECT_EQ(p->dameNumeroHijos(), 0);
  EXPECT_EQ(h->damePadre(), nullptr);
  delete h;
}

TEST_F(ListasHorarios, ReadingAFileRefusesMalformedAndRepeatedRecordsAndGoesOn) {
  LeerBDL l = LeerBDL::desdeTexto(
      "\"MAL\" = DAY-SCHEDULE-PD\n  TYPE = FRACTION\n  VALUES = ( &d, 1 )\n  ..\n"
      "\"BIEN\" = DAY-SCHEDULE-PD\n  TYPE = FRACTION\n  VALUES = ( 1 )\n  ..\n"
      "\"BIEN\" = DAY-SCHEDULE-PD\n  TYPE = FRACTION\n  VALUES = ( 0 )\n  ..\n"
      "\"S\" = WEEK-SCHEDULE-PD\n  DAY-SCHEDULES = ( \"MAL\", \"BIEN\" )\n  ..\n"
      "\"SSHA\" = SCHEDULE-PD\n  MONTH = ( 12 )\n  DAY = ( 31 )\n  WEEK-SCHEDULES = ( \"S\" )\n  ..\n"
      "\"A\" = SCHEDULE-PD\n  MONTH = ( 12 )\n  DAY = ( 31 )\n  WEEK-SCHEDULES = ( \"S\" )\n  ..\n");
  bdHorariosSemanales::dameInstancia(0)->leerBDL(&l);
  bdHorariosDiarios* dias = bdHorariosDiarios::dameInstancia(0);
  dias->leerBDL(&l);
  bdHorariosAnuales* anuales = bdHorariosAnuales::dameInstancia(0);
  anuales->leerBDL(&l);
  EXPECT_EQ(dias->dameNumeroHijos(), 1);
  EXPECT_EQ(errores(), (std::vector<std::string>{"BIEN no se ha podido cargar.", "MAL no se ha podido cargar."}));
  ASSERT_EQ(anuales->dameNumeroHijos(), 1);
  HorarioAnual* a = anuales->dameHorario("A");
  ASSERT_NE(a, nullptr);
  // Monday's profile was refused: no slot; Tuesday on.
  EXPECT_EQ(a->dameSlotDia(0), -1);
  EXPECT_EQ(a->dameSlotDia(1), 0);
  EXPECT_FLOAT_EQ(a->dameValor(1, 0), 100.0f);

  // A file without records of a kind leaves the list as it was.
  LeerBDL vacio = LeerBDL::desdeTexto("\"X\" = SPACE\n  ..\n");
  anuales->leerBDL(&vacio);
  EXPECT_EQ(anuales->dameNumeroHijos(), 1);
}

TEST_F(ListasHorarios, CopyingMissingSchedulesIgnoresLetterCase) {
  bdHorariosAnuales* estandar = bdHorariosAnuales::dameInstancia(0);
  bdHorariosAnuales* proyecto = bdHorariosAnuales::dameInstancia(3);
  nuevo(estandar, "Oficina", 50);
  nuevo(estandar, "Vivienda", 60);
  nuevo(proyecto, "OFICINA", 10);
  proyecto->copiarFaltantes(estandar);
  ASSERT_EQ(proyecto->dameNumeroHijos(), 2);
  EXPECT_FLOAT_EQ(proyecto->dameHorario("OFICINA")->dameValoresSlot(0)[0], 10.0f);
  EXPECT_FLOAT_EQ(proyecto->dameHorario("Vivienda")->dameValoresSlot(0)[0], 60.0f);
  // The base's operation does the same.
  proyecto->vaciar();
  proyecto->anadirFaltantes(estandar);
  EXPECT_EQ(proyecto->dameNumeroHijos(), 2);

  estandar->dameHorario("Vivienda")->ponAtributoTexto("Grupo", "Ventilación");
  std::vector<std::string> g;
  estandar->dameNombresPorGrupo(g, "Ventilación");
  EXPECT_EQ(g, std::vector<std::string>{"Vivienda"});
}

TEST_F(ListasHorarios, UserStoresKeepTheirSchedules) {
  // No store yet: the day list says so, the annual list does not.
  bdHorariosDiarios* dias = bdHorariosDiarios::dameListaUsuario();
  dias->leerUsuario();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "No se puede abrir el fichero: HDiario.bin.\n");
  bdHorariosAnuales* anuales = bdHorariosAnuales::dameListaUsuario();
  anuales->leerUsuario();
  EXPECT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(anuales->dameNumeroHijos(), 0);

  HorarioAnual* h = nuevo(anuales, "DÍA de obra", 75);
  h->ponNombreSlot(0, "Mañana y tarde");
  nuevo(anuales, "Segundo", 25);
  anuales->escribirUsuario();
  // On disk in the files' code page: "Í" is the byte 205, blanks stay.
  std::string bytes;
  ASSERT_TRUE(plataforma::leerBytes(tmp.fichero("lib/HAnual.bin"), bytes));
  EXPECT_EQ(bytes.rfind("2\r\n\"D\xCD" "A de obra\" FRACCI\xD3N 1 0 \"Ma\xF1" "ana y tarde\" 75.000000 ", 0), 0u);

  anuales->leerUsuario();
  anuales->leerUsuario();
  ASSERT_EQ(anuales->dameNumeroHijos(), 2);
  EXPECT_EQ(anuales->dameNombresLeidos(), (std::vector<std::string>{"DÍA de obra", "Segundo"}));
  HorarioAnual* leido = anuales->dameHorario("DÍA de obra");
  ASSERT_NE(leido, nullptr);
  EXPECT_EQ(leido->dameNombreSlot(0), "Mañana y tarde");
  EXPECT_FLOAT_EQ(leido->dameValoresSlot(0)[5], 75.0f);

  // A store of none.
  tmp.escribir("lib/HDiario.bin", "0\r\n");
  dias->leerUsuario();
  EXPECT_EQ(dias->dameNumeroHijos(), 0);
  EXPECT_TRUE(dias->dameNombresLeidos().empty());
}

// A store that does not read whole says so once, naming the file and line,
// keeps what it held up to there, and is never written over in the run.
TEST_F(ListasHorarios, ADamagedStoreIsNamedAndNeverWrittenOver) {
  std::string valores;
  for (int h = 0; h < 24; ++h) valores += " 0.5";
  const std::string uno = "\"Uno\" FRACCIÓN 32768.000000" + valores + "\r\n";
  std::string utf16 = "\xFF\xFE";
  for (char c : std::string("1\r\n") + uno) utf16 += std::string{c, '\0'};
  struct Caso {
    const char* nombre;
    std::string bytes;
    const char* mensaje;  // after "El fichero <path>"
    std::vector<std::string> leidos;
  };
  const Caso casos[] = {
      {"vacío", "", " está vacío.", {}},
      {"UTF-16", utf16, " no es un fichero de texto: está escrito en UTF-16 (línea 1).", {}},
      {"binario", std::string("1\r\n\"Uno\"\0\x01", 10), " no es un fichero de texto: tiene un carácter no válido en la línea 2.", {}},
      {"sin número", "uno\r\n" + uno, " no es un almacén de horarios: su línea 1 no es el número de horarios.", {}},
      {"número negativo", "-1\r\n" + uno, " no es un almacén de horarios: su línea 1 no es el número de horarios.", {}},
      {"cortado", "3\r\n" + uno, " está incompleto: anuncia 3 horarios y tiene 1.", {"Uno"}},
      {"coma decimal", "2\r\n" + uno + "\"Dos\" FRACCIÓN 1" + std::string(" 0,5") + valores.substr(4) + "\r\n",
       " tiene un horario mal escrito en la línea 3 (su nombre, su tipo, su estado y 24 valores).", {"Uno"}},
      {"letras", "1\r\n\"Uno\" FRACCIÓN 1 12abc" + valores.substr(4) + "\r\n", " tiene un horario mal escrito en la línea 2", {}},
      {"hexadecimal", "1\r\n\"Uno\" FRACCIÓN 1 0x1A" + valores.substr(4) + "\r\n", " tiene un horario mal escrito en la línea 2", {}},
      {"pocos valores", "1\r\n\"Uno\" FRACCIÓN 1 1 2 3\r\n", " tiene un horario mal escrito en la línea 2", {}},
      {"estado hexadecimal", "1\r\n\"Uno\" FRACCIÓN 0x1A" + valores + "\r\n", " tiene un horario mal escrito en la línea 2", {}},
      {"fracción negativa", "1\r\n\"Uno\" FRACCIÓN 1 -1e30" + valores.substr(4) + "\r\n",
       " tiene un horario mal escrito en la línea 2", {}},
      {"temperatura imposible", "1\r\n\"Uno\" TEMPERATURA 1 1e30" + valores.substr(4) + "\r\n",
       " tiene un horario mal escrito en la línea 2", {}},
  };
  bdHorariosDiarios* dias = bdHorariosDiarios::dameListaUsuario();
  const std::string ruta = tmp.fichero("lib/HDiario.bin");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    tmp.escribir("lib/HDiario.bin", c.bytes);
    avisos.olvidar();
    dias->leerUsuario();
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().texto.rfind("El fichero " + ruta + c.mensaje, 0), 0u) << avisos.ultimo().texto;
    EXPECT_EQ(dias->dameNombresLeidos(), c.leidos);
    // A save does not replace it.
    avisos.olvidar();
    EXPECT_FALSE(dias->escribirUsuario());
    EXPECT_EQ(avisos.ultimo().texto, "El fichero " + ruta + " no se ha leído entero: no se escribe en él.");
    EXPECT_EQ(tmp.leer("lib/HDiario.bin"), c.bytes);
  }
  // Read whole again, it is written again.
  tmp.escribir("lib/HDiario.bin", "1\r\n" + uno);
  avisos.olvidar();
  dias->leerUsuario();
  EXPECT_EQ(avisos.cuantos(), 0u);
  EXPECT_EQ(dias->dameNombresLeidos(), std::vector<std::string>{"Uno"});
  EXPECT_TRUE(dias->escribirUsuario());
}

// The annual store the same way: each of its numbers a plain decimal within
// its rule (an hour's value by the profile's kind, a slot 0 to 9), none
// missing or extra; a folder, a FIFO or a file too large in its place is
// named too, and none of them is written over.
TEST_F(ListasHorarios, ADamagedAnnualStoreIsNamedAndNeverWrittenOver) {
  bdHorariosAnuales* anuales = bdHorariosAnuales::dameListaUsuario();
  nuevo(anuales, "Uno", 75);
  ASSERT_TRUE(anuales->escribirUsuario());
  const std::string sano = tmp.leer("lib/HAnual.bin");
  const std::string ruta = tmp.fichero("lib/HAnual.bin");
  // The store's line with its first hour's value, or its last day's slot,
  // replaced.
  const auto valor = [&](const std::string& v) {
    std::string t = sano;
    const std::size_t p = t.find("75.000000");
    return t.replace(p, 9, v);
  };
  const auto ultimoDia = [&](const std::string& v) {
    std::string t = sano;
    const std::size_t p = t.rfind("0 \r\n");
    return t.replace(p, 1, v);
  };
  const std::string mal = " tiene un horario mal escrito en la línea 2";
  struct Caso {
    const char* nombre;
    std::string bytes;
    std::string mensaje;  // what the message starts with
  };
  const Caso casos[] = {
      {"coma decimal", valor("0,5"), "El fichero " + ruta + mal},
      {"letras", valor("12abc"), "El fichero " + ruta + mal},
      {"hexadecimal", valor("0x1A"), "El fichero " + ruta + mal},
      {"fracción negativa", valor("-1e30"), "El fichero " + ruta + mal},
      {"día sin perfil", ultimoDia("12"), "El fichero " + ruta + mal},
      {"un día de más", ultimoDia("0 0"), "El fichero " + ruta + mal},
      {"cortado", sano.substr(0, sano.size() / 2), "El fichero " + ruta + mal},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    tmp.escribir("lib/HAnual.bin", c.bytes);
    avisos.olvidar();
    anuales->leerUsuario();
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().texto.rfind(c.mensaje, 0), 0u) << avisos.ultimo().texto;
    EXPECT_EQ(anuales->dameNumeroHijos(), 0);
    EXPECT_FALSE(anuales->escribirUsuario());
    EXPECT_EQ(tmp.leer("lib/HAnual.bin"), c.bytes);
  }
  // Not a regular file, or too large: named, and not written over.
  for (const char* en : {"carpeta", "fifo", "enorme"}) {
    SCOPED_TRACE(en);
    std::filesystem::remove_all(ruta);
    if (std::string(en) == "carpeta") std::filesystem::create_directory(ruta);
    if (std::string(en) == "fifo") {
      ASSERT_EQ(::mkfifo(ruta.c_str(), 0600), 0);
    }
    if (std::string(en) == "enorme") {
      tmp.escribir("lib/HAnual.bin", sano);
      ASSERT_EQ(::truncate(ruta.c_str(), 65 << 20), 0);
    }
    avisos.olvidar();
    anuales->leerUsuario();
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_NE(avisos.ultimo().texto.find(ruta), std::string::npos) << avisos.ultimo().texto;
    EXPECT_FALSE(anuales->escribirUsuario());
  }
  std::filesystem::remove_all(ruta);
  // Whole again, it reads without a word.
  tmp.escribir("lib/HAnual.bin", sano);
  avisos.olvidar();
  anuales->leerUsuario();
  EXPECT_EQ(avisos.cuantos(), 0u) << avisos.ultimo().texto;
  EXPECT_EQ(anuales->dameNombresLeidos(), std::vector<std::string>{"Uno"});
}

TEST_F(ListasHorarios, TheProjectWriterNumbersTheSchedules) {
  bdHorariosAnuales* p = bdHorariosAnuales::dameInstancia(3);
  nuevo(p, "Uno", 10);
  nuevo(p, "Dos", 20);
  const std::string r = texto([&](std::ostream& f) { p->escribirBDLProyecto(f); });
  EXPECT_NE(r.find("\"HA0_P\" = DAY-SCHEDULE-PD"), std::string::npos);
  EXPECT_NE(r.find("\"HA1_P\" = DAY-SCHEDULE-PD"), std::string::npos);
  EXPECT_LT(r.find("\"Uno\" = SCHEDULE-PD"), r.find("\"HA1_P\""));
  const std::string punta = texto([&](std::ostream& f) { p->escribirBDLProyecto(f, true); });
  EXPECT_NE(punta.find("DAY   = ( 17)"), std::string::npos);
}

TEST_F(ListasHorarios, ReportSectionShowsProfilesAndTheCalendar) {
  HorarioAnual h("Oficina");
  h.ponAtributoTexto("Grupo", "Internas");
  h.ponNombreSlot(0, "Laborable");
  h.ponNombreSlot(2, "Festivo");
  std::array<float, 24> v{};
  v[9] = 62.5f;
  h.ponValoresSlot(2, v);
  for (int j = 0; j < 365; ++j) h.ponSlotDia(j, j % 7 >= 5 ? 2 : 0);
  h.ponSlotDia(59, -1);  // 1 March without profile
  plataforma::InformeGrabado informe;
  h.escribirPDF(informe);
  using T = plataforma::InformeGrabado::Tipo;

  const auto lineas = informe.deTipo(T::Linea);
  ASSERT_EQ(lineas.size(), 6u);  // four lines, a blank line per profile
  EXPECT_EQ(lineas[0].textos, (std::vector<std::string>{"Nombre:    ", "Oficina"}));
  EXPECT_EQ(lineas[1].textos, (std::vector<std::string>{"Tipo:    ", "Internas"}));
  EXPECT_EQ(lineas[1].valor, 4.0f);
  EXPECT_EQ(lineas[1].tamano, 12);

  const auto cabeceras = informe.deTipo(T::CabeceraTablaAgrupada);
  ASSERT_EQ(cabeceras.size(), 4u);
  EXPECT_EQ(cabeceras[2].textos.front(), "Festivo");
  EXPECT_EQ(cabeceras[2].textos[12], "11");
  EXPECT_EQ(cabeceras[3].textos.front(), "3");
  EXPECT_EQ(cabeceras[3].textos[1], "12");
  EXPECT_FALSE(cabeceras[0].enmarcadas[0]);
  EXPECT_TRUE(cabeceras[0].enmarcadas[1]);
  const auto filas = informe.deTipo(T::FilaTablaAgrupada);
  EXPECT_EQ(filas[2].textos[10], "62.5");

  const auto alturas = informe.deTipo(T::AlturaLinea);
  ASSERT_EQ(alturas.size(), 2u);
  EXPECT_FLOAT_EQ(alturas[1].valor, 0.43f * 28.34f);
  EXPECT_EQ(informe.deTipo(T::NuevaPagina).size(), 1u);

  const auto calendario = informe.filasTabla();
  ASSERT_EQ(calendario.size(), 53u);
  EXPECT_EQ(calendario[0][1], "01 Ene:  1");
  EXPECT_EQ(calendario[0][6], "06 Ene:  3");
  EXPECT_EQ(calendario[4][4], "01 Feb:  1");   // a Thursday
  EXPECT_EQ(calendario[8][4], "01 Mar:  0");   // no profile
  EXPECT_EQ(calendario[52][1], "31 Dic:  1");
  for (int d = 2; d <= 7; ++d) EXPECT_EQ(calendario[52][d], " ");
  EXPECT_EQ(informe.operaciones().back().estilos.front(), "Izquierda");
}

}  // namespace
