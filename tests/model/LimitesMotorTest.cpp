// What a field of the model takes, the engine takes: every number a kind's
// table gives a key of the engine's input (its own rows and its base's) has
// a range within the limits of that key's entry in the engine's table, for
// every record kind the kind becomes.  A row added with a key is checked
// with no more code here.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/Campos.h"
#include "core/ClavesMotor.h"
#include "library/Libreria.h"
#include "model/Modelo.h"
#include "model/openings/Ventana.h"
#include "model/project/Defectos.h"

namespace {

std::vector<std::string> palabras(const char* texto) {
  std::vector<std::string> v;
  std::istringstream s(texto ? texto : "");
  for (std::string p; s >> p;) v.push_back(p);
  return v;
}

// A floor's heights and a window's sides of 0 are values not given, which
// the floor's and the window's checks refuse with their own messages before
// any input is written (tests/model/PlantaTest, VentanaTest).
bool ceroNoDado(const campos::Tabla& t, const campos::Campo& c) {
  const std::string clase = t.dameClase(), nombre = c.nombre ? c.nombre : "";
  return (clase == "Planta" && (nombre == "AlturaPlanta" || nombre == "AlturaEspacios")) ||
         (clase == "Ventana" && (nombre == "Altura" || nombre == "Anchura"));
}

TEST(LimitesMotor, CadaCampoConClaveDelMotorCabeEnSusLimites) {
  Libreria::registrar();
  Modelo::registrar();
  bool absortividad = false;
  for (const campos::Tabla* tabla : campos::tablas()) {
    if (!tabla->dameRegistros()) continue;
    for (const campos::Tabla* t = tabla; t; t = t->dameBase())
      for (const campos::Campo& c : t->dameCampos()) {
        if (!c.clave || !c.conRango || (c.tipo != campos::Tipo::Real && c.tipo != campos::Tipo::Entero)) continue;
        for (const std::string& tipo : palabras(tabla->dameRegistros())) {
          const clavesMotor::Clave* e = clavesMotor::buscar(clavesMotor::Fichero::Entrada, tipo, c.clave);
          if (!e) continue;
          absortividad = absortividad || std::string(c.clave) == "ABSORPTANCE";
          const float minimo = c.minimo == 0 && ceroNoDado(*t, c) ? 0.01f : c.minimo;
          EXPECT_TRUE(clavesMotor::admite(*e, minimo) && clavesMotor::admite(*e, c.maximo))
              << tabla->dameClase() << ", " << (c.nombre ? c.nombre : c.clave) << " (" << tipo << " " << c.clave
              << "): de " << c.minimo << " a " << c.maximo << "; el motor admite " << clavesMotor::admitidos(*e);
        }
      }
  }
  // The tables of the kinds are among them (an exterior wall's absorptance).
  EXPECT_TRUE(absortividad);
}

// A new window takes the options' values for it: each lies within the
// window's own range for the attribute it becomes (a fin of 150 m was
// offered and the window refused it).
TEST(LimitesMotor, LosValoresDeUnaVentanaNuevaCabenEnLaVentana) {
  using D = Defectos;
  const std::pair<float D::*, const char*> nuevos[] = {
      {&D::VX, "X"},           {&D::VY, "Y"},           {&D::VAnchura, "Anchura"},   {&D::VAltura, "Altura"},
      {&D::VRetranqueo, "Retranqueo"}, {&D::VlongLD, "longLD"}, {&D::VlongLA, "longLA"}, {&D::VlongLB, "longLB"},
      {&D::VlongLH, "longLH"}, {&D::VlongOD, "longOD"}, {&D::VlongOA, "longOA"}, {&D::VlongOB, "longOB"},
      {&D::VlongOW, "longOW"}, {&D::VlongRD, "longRD"}, {&D::VlongRA, "longRA"}, {&D::VlongRB, "longRB"},
      {&D::VlongRH, "longRH"}, {&D::Vangulo, "Angulo"}, {&D::AnchoLamas, "Ancho lama"},
      {&D::DistanciaLamas, "Distancia lama"}, {&D::AnguloLamas, "Angulo lama"},
      {&D::TransmisividadLamas, "Transmisividad lama"}, {&D::ReflectividadLamas, "Reflectividad lama"}};
  for (auto [valor, atributo] : nuevos) {
    const campos::Campo& d = Defectos::campo(valor);
    const campos::Campo& v = Ventana::campo(atributo);
    EXPECT_TRUE(d.minimo >= v.minimo && d.maximo <= v.maximo && d.defecto >= v.minimo && d.defecto <= v.maximo)
        << d.clave << " (de " << d.minimo << " a " << d.maximo << ") en " << atributo << " (de " << v.minimo << " a "
        << v.maximo << ")";
  }
}

}  // namespace
