#include "core/FicheroLog.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Directorios.h"
#include "core/Idioma.h"
#include "platform/Avisos.h"
#include "tests/support/TemporalTest.h"

namespace {

// An installation whose temporary folder is tmp/.
class FicheroLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    carpeta.escribir("config.ini", "TMP = \"tmp\\\"\r\n");
    std::filesystem::create_directory(carpeta.ruta() / "tmp");
    Directorios::dameInstanciaEn(carpeta.ruta().string());
    FicheroLog::destruirInstancia();
    log = FicheroLog::dameInstancia();
  }
  void TearDown() override {
    FicheroLog::destruirInstancia();
    Directorios::destruirInstancia();
    Idioma::dameInstancia()->ponIdioma(Idioma::kEspanol);
  }
  std::string fichero() const { return carpeta.leer("tmp/RoreRoz.log"); }

  pruebas::CarpetaTemporal carpeta;
  plataforma::AvisosGrabados avisos;
  FicheroLog* log = nullptr;
};

const char* const kEstadosBien =
    "EDIFICIO  =bien\r\n"
    "PLANTA    =bien\r\n"
    "ESPACIO   =bien\r\n"
    "MUROEXT   =bien\r\n"
    "MUROINT   =bien\r\n"
    "MUROCT    =bien\r\n"
    "MUROTR    =bien\r\n"
    "VENTANA   =bien\r\n"
    "HUECO     =bien\r\n"
    "CONDICION =bien\r\n";

TEST_F(FicheroLogTest, AlEmpezarTodoBienYElFicheroEscrito) {
  EXPECT_EQ(fichero(), std::string(kEstadosBien) +
                           "\r\n**** LISTA DE ERRORES **** \r\n**************************");
  EXPECT_TRUE(log->esCorrecto());
  EXPECT_EQ(avisos.cuantos(), 0u);
}

TEST_F(FicheroLogTest, UnMalSeQuedaHastaInicializar) {
  log->ponEstado(4, "mal");
  log->ponEstado(4, "bien");
  EXPECT_EQ(log->dameEstado(4), "mal");
  EXPECT_FALSE(log->esCorrecto());
  log->inicializar();
  EXPECT_EQ(log->dameEstado(4), "bien");
  EXPECT_TRUE(log->esCorrecto());
}

TEST_F(FicheroLogTest, QueTiposBloqueanElCalculo) {
  struct {
    int tipo;
    bool bloquea;
  } casos[] = {{0, true},  {1, true},  {2, true},  {3, true},   {4, true},  {5, true},
               {6, true},  {16, true}, {36, true}, {7, false},  {8, true}, {10, false},
               {12, false}, {13, false}, {41, true}, {-1, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    log->inicializar();
    log->ponEstado(c.tipo, "mal");
    EXPECT_EQ(log->esCorrecto(), !c.bloquea);
  }
}

TEST_F(FicheroLogTest, ErroresConPrefijoOrdenadosYSinRepetir) {
  log->anadirError(2, "b");
  log->anadirError(2, "Oso");
  log->anadirError(13, "Ladrillo");
  log->anadirError(2, "Ñandú");
  log->anadirError(2, "árbol");
  log->anadirError(2, "Nube");
  log->anadirError(2, "A");
  log->anadirError(12, "Muro1");
  log->anadirError(2, "B");             // equal but for case: not added
  log->anadirError(13, "Ladrillo");     // twice: one line
  log->anadirError(33, "H1 no se ha podido cargar.");  // no prefix
  log->anadirError(36, "C1 sin horario");
  const std::vector<std::string> esperado = {
      "CERRAMIENTO: Muro1", "CONDICIÓN OPERACIÓN: C1 sin horario", "ESPACIO: A",
      "ESPACIO: árbol",     "ESPACIO: b",
      "ESPACIO: Nube",      "ESPACIO: Ñandú",
      "ESPACIO: Oso",       "H1 no se ha podido cargar.",
      "MATERIAL: Ladrillo"};
  EXPECT_EQ(log->dameErrores(), esperado);
  // Errors alone do not block: only states do.
  EXPECT_TRUE(log->esCorrecto());
}

TEST_F(FicheroLogTest, PrefijosDeCadaTipo) {
  struct {
    int tipo;
    unsigned char idioma;
    const char* linea;
  } casos[] = {
      {0, 0, "EDIFICIO: x"},      {1, 0, "PLANTA: x"},       {3, 0, "MURO EXTERIOR: x"},
      {4, 0, "VENTANA: x"},       {5, 0, "MURO INTERIOR: x"}, {6, 0, "MURO CONT TER: x"},
      {7, 0, "SOMBRA: x"},        {10, 0, "VIDRIO: x"},      {11, 0, "MARCO: x"},
      {16, 0, "HUECO: x"},        {16, 1, "HUECO: x"},       {16, 2, "VANO: x"},
      {8, 0, "MURO EXTERIOR: x"}, {41, 0, "MURO TROMBE: x"}, {9, 0, "x"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linea);
    log->inicializar();
    Idioma::dameInstancia()->ponIdioma(c.idioma);
    log->anadirError(c.tipo, "x");
    EXPECT_EQ(log->dameErrores(), std::vector<std::string>{c.linea});
  }
}

TEST_F(FicheroLogTest, FormatoDelFicheroConErrores) {
  log->ponEstado(1, "mal");
  log->ponEstado(36, "mal");
  log->anadirError(36, "C1");
  log->anadirError(1, "P1 sin altura\nsegunda línea");
  std::string esperado = kEstadosBien;
  esperado.replace(esperado.find("PLANTA    =bien"), 15, "PLANTA    =mal");
  esperado.replace(esperado.find("CONDICION =bien"), 15, "CONDICION =mal");
  // Windows-1252: Ó is 0xD3, í is 0xED.
  esperado += "\r\n**** LISTA DE ERRORES **** \r\n"
              "CONDICI\xD3N OPERACI\xD3N: C1\r\n"
              "PLANTA: P1 sin altura\r\nsegunda l\xEDnea\r\n"
              "**************************";
  EXPECT_EQ(fichero(), esperado);
}

TEST_F(FicheroLogTest, LaDecisionSeTomaEnMemoria) {
  // A "mal" put into the file by hand for a kind that never reported does
  // not block, not even once read back.
  const std::string fichero = carpeta.fichero("tmp/RoreRoz.log");
  std::string texto = std::string(kEstadosBien) + "\r\n**** LISTA DE ERRORES **** \r\n**************************";
  texto.replace(texto.find("ESPACIO   =bien"), 15, "ESPACIO   =mal ");
  carpeta.escribir("tmp/RoreRoz.log", texto);
  log->leer();
  EXPECT_EQ(log->dameEstado(2), "mal");
  EXPECT_TRUE(log->esCorrecto());

  // A stale good file does not let a faulty building through.
  log->inicializar();
  log->ponEstado(3, "mal");
  carpeta.escribir("tmp/RoreRoz.log", std::string(kEstadosBien));
  EXPECT_FALSE(log->esCorrecto());
}

TEST_F(FicheroLogTest, FicheroQueNoSePuedeEscribir) {
  std::filesystem::remove_all(carpeta.ruta() / "tmp");
  log->ponEstado(0, "mal");
  log->anadirError(0, "sin localidad");
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "No se puede abrir el fichero: RoreRoz.log.\n");
  EXPECT_EQ(log->dameErrores(), std::vector<std::string>{"EDIFICIO: sin localidad"});
  EXPECT_FALSE(log->esCorrecto());
}

} // namespace
