#include <gtest/gtest.h>

#include "model/building/DatosGenerales.h"
#include "model/building/Fecha.h"
#include "platform/Avisos.h"

namespace {

struct CasoFecha {
  int dia, mes;
  bool valida;
  int diaAnterior, mesAnterior;
};

TEST(Fecha, ValidezYFechaTreceDiasAntes) {
  const CasoFecha casos[] = {
      {14, 1, true, 1, 1},    {13, 1, false, 0, 1},   {31, 1, true, 18, 1},
      {28, 2, true, 15, 2},   {29, 2, false, 16, 2},  {31, 4, false, 18, 4},
      {30, 4, true, 17, 4},   {31, 12, true, 18, 12}, {5, 3, true, 20, 2},
      {13, 3, true, 28, 2},   {5, 5, true, 22, 4},    {1, 1, false, -12, 1},
      {0, 3, false, 15, 2},   {14, 2, true, 1, 2},    {1, 8, true, 19, 7},
  };
  for (const auto& c : casos) {
    const Fecha f{c.dia, c.mes};
    EXPECT_EQ(Fecha::esValida(f), c.valida) << c.dia << "/" << c.mes;
    int d = -99, m = -99;
    Fecha::restarDias(f, 13, d, m);
    EXPECT_EQ(d, c.diaAnterior) << c.dia << "/" << c.mes;
    EXPECT_EQ(m, c.mesAnterior) << c.dia << "/" << c.mes;
  }
}

TEST(Fecha, MesFueraDelAnoEsInvalidoYNoDaFechaAnterior) {
  for (int mes : {0, 13, -1}) {
    EXPECT_FALSE(Fecha::esValida({10, mes}));
    int d = 7, m = 8;
    Fecha::restarDias({10, mes}, 13, d, m);
    EXPECT_EQ(d, 7);
    EXPECT_EQ(m, 8);
  }
}

TEST(Fecha, LlenarMesesAnadeTrasLoQueHay) {
  std::vector<std::string> lista{"ya"};
  Fecha::llenarMeses(lista);
  ASSERT_EQ(lista.size(), 13u);
  EXPECT_EQ(lista[0], "ya");
  EXPECT_EQ(lista[1], "Enero");
  EXPECT_EQ(lista[9], "Septiembre");
  EXPECT_EQ(lista[12], "Diciembre");
}

TEST(DatosGenerales, ValoresIniciales) {
  DatosGenerales d("Datos");
  std::string t;
  d.dameAtributoTexto("Altura espacios", t);
  EXPECT_EQ(t, "3.00");
  int dia = 0, mes = 0, estado = 0;
  d.dameAtributoEntero("Dia", dia);
  d.dameAtributoEntero("Mes", mes);
  EXPECT_EQ(dia, 15);
  EXPECT_EQ(mes, 1);
  d.dameColorAtributo("Localidad", estado);
  EXPECT_EQ(estado, ESTADO_DEFECTO);
  // What the names set, the typed getters give.
  d.ponAtributoTexto("Localidad", "Bilbao");
  d.ponAtributoTexto("Altura espacios", "2.7");
  d.ponAtributoTexto("Building", "45");
  d.ponAtributoTexto("Dia", "3");
  d.ponAtributoTexto("Mes", "8");
  EXPECT_EQ(d.dameLocalidad(), "Bilbao");
  EXPECT_FLOAT_EQ(d.dameAlturaEspacios(), 2.7f);
  EXPECT_FLOAT_EQ(d.dameGiro(), 45);
  EXPECT_EQ(d.dameDia(), 3);
  EXPECT_EQ(d.dameMes(), 8);
}

TEST(DatosGenerales, DiaCeroPasaLaEntradaYLoRechazaLaComprobacion) {
  plataforma::AvisosGrabados avisos;
  DatosGenerales d("Datos");
  d.ponAtributoTexto("Dia", "0");
  int estado = -1;
  d.dameColorAtributo("Dia", estado);
  EXPECT_EQ(estado, ESTADO_ENTRADO);
  EXPECT_FALSE(d.hayErrorAcumulado());
  d.comprobarFechaAnterior();
  d.dameColorAtributo("Dia", estado);
  EXPECT_EQ(estado, ESTADO_ERRONEO);
  d.dameColorAtributo("Mes", estado);
  EXPECT_EQ(estado, ESTADO_ERRONEO);
  EXPECT_TRUE(d.hayErrorAcumulado());
  EXPECT_EQ(avisos.cuantos(), 0u);
}

TEST(DatosGenerales, FechaValidaDaSuFechaAnteriorYEstadosEntrados) {
  DatosGenerales d("Datos");
  d.ponAtributoTexto("Dia", "5");
  d.ponAtributoTexto("Mes", "3");
  d.comprobarFechaAnterior();
  std::string dia, mes;
  d.dameAtributoTexto("Dia anterior", dia);
  d.dameAtributoTexto("Mes anterior", mes);
  EXPECT_EQ(dia, "20");
  EXPECT_EQ(mes, "2");
  int estado = -1;
  d.dameColorAtributo("Mes", estado);
  EXPECT_EQ(estado, ESTADO_ENTRADO);
  EXPECT_FALSE(d.hayErrorAcumulado());
}

TEST(DatosGenerales, NombreYAlturaFueraDeRango) {
  plataforma::AvisosGrabados avisos;
  DatosGenerales d("Datos");
  d.ponAtributoTexto("Nombre", "Casa");
  std::string n;
  d.dameAtributoTexto("Nombre", n);
  EXPECT_EQ(n, "Casa");
  d.ponAtributoTexto("Altura espacios", "25");  // above 20: the default 0 and a box
  float altura = -1;
  d.dameAtributoReal("Altura espacios", altura);
  EXPECT_EQ(altura, 0.0f);
  EXPECT_EQ(avisos.cuantos(), 1u);
}

}  // namespace
