#pragma once
// A domestic hot-water demand: litres per day (conACSDiario, per unit of
// multiplicador), use and mains temperatures and the name of its daily
// profile; and the daily profile itself, 24 hourly fractions.
#include "core/Contenedor.h"

#include <array>
#include <cstdint>
#include <string>

class demandaACS : public Contenedor {
 public:
  static constexpr std::uint8_t TIPO = 90;
  // The mains temperature when no locality is current.
  static constexpr float kTredSinLocalidad = 15.0f;

  // The building's default demand (0.9 l/m² a day in a single-family
  // building, 0.66 in any other: the 2006 code's 30 and 22 l a person and
  // day at 3 persons per 100 m²), the current locality's mean temperature.
  explicit demandaACS(const std::string& nombre);

  void dameAtributoTexto(const std::string& clave, std::string& valor) override;
  void dameAtributoReal(const std::string& clave, float& valor) override;
  void ponAtributoTexto(const std::string& clave, const std::string& valor) override;
  void escribirXML(DocumentoXML& documento, pugi::xml_node nodo) override;
  // "DemandaACS" put first under the node; paraMotor prefixes "dem_".
  void escribirXMLPropiedades(DocumentoXML& documento, pugi::xml_node nodo,
                              bool paraMotor) override;
  // An element of the equipment database or of the systems file: the
  // demand, the multiplier, the use temperature, the mains temperature as
  // written ("TRed" or "Tred") and the profile.
  void leerXML(pugi::xml_node elemento);

  // The current locality's mean temperature, 15 without one.
  static float temperaturaRed();

 private:
  float conACSDiario = 0;
  float multiplicador = 1;
  float TUso = 60;
  float Tred = kTredSinLocalidad;
  std::string perfilDiario = "Demanda_Hor";
};

class Perfil_Diario : public Contenedor {
 public:
  static constexpr std::uint8_t TIPO = 91;
  // The standard profile "Demanda_Hor", hour 0 first; its fractions add up
  // to 1.
  static constexpr std::array<float, 24> kDemandaHor{
      0.0119f, 0.0050f, 0.0040f, 0.0020f, 0.0020f, 0.0059f, 0.0267f, 0.0990f,
      0.0693f, 0.0743f, 0.0614f, 0.0554f, 0.0475f, 0.0475f, 0.0406f, 0.0327f,
      0.0386f, 0.0376f, 0.0515f, 0.0693f, 0.0564f, 0.0624f, 0.0475f, 0.0515f};
  static constexpr const char* kNombreEstandar = "Demanda_Hor";

  explicit Perfil_Diario(const std::string& nombre);
  const std::array<float, 24>& dameFracciones() const { return fracciones; }
  void ponFracciones(const std::array<float, 24>& f) { fracciones = f; }
  // The standard profile as the systems engine's input carries it: a
  // "Perfil_Diario" named "Demanda_Hor" with "fHoraria_0" ... "fHoraria_23",
  // appended under the node.
  static void escribirXMLEstandar(pugi::xml_node nodo);

 private:
  std::array<float, 24> fracciones{};
};
