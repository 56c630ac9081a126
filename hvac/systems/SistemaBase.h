#pragma once
// Base of every HVAC system kind: the names of the zones (spaces) it
// serves, of its equipment and of its hot-water storage tank, its building
// scope ("Viviendas" or "RuxMT") and its multiplier; and the queries through
// which the systems driver applies a system to the building's spaces, with
// the base's answers (no terminal units, no flows).
//
// A system refers to spaces, equipment and terminal units by name only.
#include "core/Contenedor.h"

#include <cstdint>
#include <string>
#include <vector>

class SistemaBase : public Contenedor {
 public:
  explicit SistemaBase(const std::string& nombre);

  // Zones, in the order given; duplicates allowed.  0 <= i < count.
  int dameNumeroZonas() const { return static_cast<int>(zonas.size()); }
  const std::string& dameZona(int i) const;
  void anadirZona(const std::string& nombre) { zonas.push_back(nombre); }
  void borrarZonas() { zonas.clear(); }
  const std::vector<std::string>& dameListaZonas() const { return zonas; }
  void ponListaZonas(std::vector<std::string> lista) { zonas = std::move(lista); }

  // Equipment, in the order given.  0 <= i < count.
  int dameNumeroEquipos() const { return static_cast<int>(equipos.size()); }
  const std::string& dameEquipo(int i) const;
  void anadirEquipo(const std::string& nombre) { equipos.push_back(nombre); }
  void borrarEquipos() { equipos.clear(); }

  // The hot-water storage tank's name (empty until one is set).
  std::string dameAcumulador() const { return equipoAcumulador; }
  const std::string& dameAmbito() const { return ambito; }

  // --- Queries of the systems driver (base: no terminal units, no flows) ---
  virtual int dameNumeroUnidadesTerminales();
  virtual std::string dameUnidadTerminal(int i);
  virtual std::string dameZonaUnidadTerminal(int i);
  virtual bool unidadTerminalCalienta(int i);
  virtual bool unidadTerminalEnfria(int i);
  virtual float dameVentilacionUnidadTerminal(int i);
  virtual float dameCaudalVentilacion();
  virtual float repartirVentilacion(float caudalZona, float caudalTotal);
  // The system marks the spaces it serves (heated, cooled, outdoor air).
  virtual void marcarEspacios();
  virtual float dameCaudalImpulsionTotal();
  virtual float dameCaudalImpulsionZona(const std::string& zona);
  virtual float dameCaudalImpulsionUnidad(int i);
  virtual int dameNumeroUnidadesZona(const std::string& zona);

  // Fills a system just made from its element of the project's systems
  // file; `nombre` is the element's "nombre".  The base reads nothing.
  virtual void leerXML(const std::string& nombre, pugi::xml_node elemento);

  // No keyword record, no file of its own, no summary row.
  void leerBDL(LeerBDL* lector) override;
  void cargar() override;
  void escribirBDL(std::ostream& fichero) override;
  void escribirBDLMurvane(std::ostream& fichero) override;
  void rellenarFilaResumen(std::vector<std::string>& fila) override;

 protected:
  std::vector<std::string> zonas;
  std::vector<std::string> equipos;
  std::string equipoSistema;
  std::string equipoAcumulador;
  std::string ambito;
  std::int32_t multiplicador = 1;
};
