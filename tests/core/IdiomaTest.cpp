#include "core/Idioma.h"

#include <string>

#include <gtest/gtest.h>

namespace {

constexpr unsigned char ES = Idioma::kEspanol;
constexpr unsigned char EN = Idioma::kIngles;
constexpr unsigned char CL = Idioma::kChileno;

using Traductor = std::string (Idioma::*)(std::string_view) const;

struct Caso {
  const char* traductor;
  Traductor f;
  const char* clave;
  unsigned char idioma;
  const char* esperado;
};

#define T(f) #f, &Idioma::f

class IdiomaTest : public ::testing::Test {
 protected:
  void TearDown() override { Idioma::dameInstancia()->ponIdioma(ES); }
};

TEST_F(IdiomaTest, EmpiezaEnEspanol) {
  Idioma::destruirInstancia();
  EXPECT_EQ(Idioma::dameInstancia()->dameIdioma(), ES);
}

TEST_F(IdiomaTest, Tablas) {
  const Caso casos[] = {
      {T(traducirMenu), "Abrir", ES, "Abrir..."},
      {T(traducirMenu), "Abrir", EN, "Open"},
      {T(traducirMenu), "Abrir", CL, "Abrir..."},
      {T(traducirMenu), "Tamaño", ES, "Tam cuadrícula(m)"},
      {T(traducirMenu), "Tamaño", EN, "Cell size(m)"},
      {T(traducirMenu), "Pdec", EN, ""},
      {T(traducirMenu), "Espacio", EN, "Other zone"},
      {T(traducirMenu), "Abrir", 3, ""},
      {T(traducirBoton), "Aceptar", EN, "OK"},
      {T(traducirBoton), "Cancelar", CL, "Cancelar"},
      {T(traducirDatosGenerales), "Altura", ES, "Altura de los espacios"},
      {T(traducirDatosGenerales), "Día", EN, "Day"},
      {T(traducirPared), "Cerramiento", ES, "Comp. Cerramiento"},
      {T(traducirPared), "Cerramiento", EN, "Layer"},
      {T(traducirPared), "Alto", CL, "Alto"},
      {T(traducirPared), "Ancho", 4, ""},
      {T(traducirParedContactoTerreno), "Profundidad", EN, "Depth"},
      {T(traducirParedContactoTerreno), "Nombre", CL, "Pared en contacto terreno"},
      {T(traducirParedContactoTerreno), "Tipo", EN, "Type"},
      {T(traducirParedExterior), "Alto", EN, "Height"},
      {T(traducirParedExterior), "Huecos", CL, "Vanos"},
      {T(traducirParedExterior), "Añadir", CL, "Añadir vano"},
      {T(traducirParedExterior), "Añadir", ES, "Añadir hueco"},
      {T(traducirParedExterior), "Eliminar", EN, "Delete Opening"},
      {T(traducirParedInterior), "Nombre", EN, "Interior wall"},
      {T(traducirParedInterior), "Ancho", EN, "Width"},
      {T(traducirParedTrombe), "Nombre", ES, "Pared trombe "},
      {T(traducirParedTrombe), "Nombre", 5, ""},
      {T(traducir), "Techo", ES, "TECHO"},
      {T(traducir), "Techo", 5, "TECHO"},
      {T(traducir), "Techo", EN, "TOP"},
      {T(traducir), "Planta", CL, "Piso"},
      {T(traducir), "Plantas", CL, "Pisos"},
      {T(traducir), "Plantas", ES, ""},
      {T(traducir), "Hueco", EN, ""},
      {T(traducir), "Adiabatico", EN, "ADIABATIC"},
      {T(traducir), "No acondicionado", ES, "No acondicionado"},
      // Keys match whole and case-sensitively.
      {T(traducirDatosGenerales), "nombre", ES, ""},
      {T(traducir), "Techo ", ES, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.traductor << "(\"" << c.clave << "\") language "
                                    << int(c.idioma));
    Idioma::dameInstancia()->ponIdioma(c.idioma);
    EXPECT_EQ((Idioma::dameInstancia()->*c.f)(c.clave), c.esperado);
  }
}

TEST_F(IdiomaTest, ChilenoSinTextoPropioTomaElEspanol) {
  // The Chilean tables leave most words as in Spain: where they have no
  // caption of their own the Spanish caption stands, never an empty one.
  const Caso casos[] = {
      {T(traducir), "Ninguno", CL, "Ninguno"},
      {T(traducir), "Techo", CL, "TECHO"},
      {T(traducir), "Suelo", CL, "SUELO"},
      {T(traducir), "Residencial", CL, "Residencial"},
      {T(traducirPared), "Tipo", CL, "Tipo"},
      {T(traducirPared), "Cerramiento", CL, "Comp. Cerramiento"},
      {T(traducirParedExterior), "Tipo", CL, "Tipo"},
      {T(traducirParedTrombe), "Cerramiento", CL, "Comp. Cerramiento"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.traductor << "(\"" << c.clave << "\")");
    Idioma::dameInstancia()->ponIdioma(c.idioma);
    EXPECT_EQ((Idioma::dameInstancia()->*c.f)(c.clave), c.esperado);
  }
}

} // namespace
