#pragma once
// Demand post-processing: every habitable, conditioned zone's hourly load
// records become monthly heating and cooling demands and their breakdown by
// heat-flow concept and by envelope element; months below the defaults'
// minimum demands are dropped (and cleared in the zone's hourly demand
// series); the result is the demand summary, the input's name with ".res"
// in the results folder.  Gains are positive (cooling), losses negative
// (heating); zone figures are kWh/m2 of the zone's floor, building figures
// the area-weighted mean.
//
// The records come from the zone's memory in a "VATRO" run and from its file
// "E%03d.txt" in the temporary folder otherwise; a file that is missing,
// unreadable or shorter than the run stops it.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/ContextoEjecucion.h"
#include "engine/building/EntornoResultados.h"

namespace motor {

class BalanceZona;
class Elemento;

class PostproNBE : public LectorRegistros {
 public:
  // Changes the extension of ruta to "res" in place; the summary is written
  // there by calcular.
  PostproNBE(const ContextoEjecucion& contexto, std::string& ruta, const EntornoResultados& edificio);
  // Without the summary's path yet (ponRuta gives it before calcular): the
  // zones' records can be taken as the building's outputs make them.
  PostproNBE(const ContextoEjecucion& contexto, const EntornoResultados& edificio);
  ~PostproNBE() override = default;
  PostproNBE(const PostproNBE&) = delete;
  PostproNBE& operator=(const PostproNBE&) = delete;

  // The whole post-processing and the summary file.  No zone that takes
  // part stops the run ("No existen espacios habitables en el edificio").
  void calcular();
  // Changes the extension of ruta to "res" in place and removes an older
  // summary there (a summary that cannot go stops the run).
  void ponRuta(std::string& ruta);
  // A zone's records are final (a "VATRO" run): a zone that calcular would
  // summarise is summarised now, all but its share of the building's sums,
  // which calcular adds in its order, and its records are no longer read.
  bool tomarRegistros(int z) override;

  // A (positive part, negative part) accumulator.
  struct Par {
    float positivo = 0.0f;
    float negativo = 0.0f;
    void sumar(float v) {
      if (v > 0.0f) positivo += v;
      else if (v < 0.0f) negativo += v;
    }
    void sumar(const Par& o, float f = 1.0f) {
      positivo += o.positivo * f;
      negativo += o.negativo * f;
    }
    float neto() const { return positivo + negativo; }
  };
  static constexpr int componentes = 10;
  // The ten concepts of a zone's hourly record and one pair per element.
  struct Acumulador {
    std::array<Par, componentes> concepto{};
    std::vector<Par> elemento;
    void iniciar(std::size_t elementos) {
      concepto.fill(Par{});
      elemento.assign(elementos, Par{});
    }
  };

  // Building totals ([0] the year, [1..12] the months) and per zone.
  std::array<float, 13> edificioCalefaccion{}, edificioRefrigeracion{};
  std::vector<std::array<float, 13>> zonaCalefaccion, zonaRefrigeracion;

  // A zone takes part when its kind is 0 and it is habitable and conditioned.
  bool tomaParte(int z) const;
  // An element between two habitable zones (class 1) counts only when it is
  // a window.
  static bool elementoCuenta(const BalanceZona& zona, int j);

 private:
  // An hour's record: its components are `valores` (the zone's own record
  // in memory, or c as read from the zone file).
  struct Registro {
    int ventilador = 0;
    int sistema = 0;
    std::array<float, componentes> c{};
    const float* valores = c.data();
  };
  void contarZonas(int planta, int& deLaPlanta, int& otrasClases, int& sinParticipar) const;
  void abrirFicheroZona(int z);
  void leerHora(const BalanceZona& zona, int h, Registro& r);
  void cerrarFicheroZona(int z);
  // The zone's elements that count, as an hour adds them: the solar series
  // of windows and doors, and the element's own load (with a Trombe wall's
  // gap air) or none.
  struct CuentaElemento {
    enum Carga { ninguna, propia, conTrombe };
    std::size_t j;
    const Elemento* elemento;
    bool hueco;
    Carga carga;
    float area;
  };
  void prepararElementos(const BalanceZona& zona);
  // The concepts' pairs of a kind of hour, their parts apart.
  struct Conceptos {
    std::array<float, componentes> positivo{}, negativo{};
    Par par(std::size_t k) const { return {positivo[k], negativo[k]}; }
  };
  // The hour's ten concepts into the accumulator its kind of hour takes.
  static void acumularConceptos(const Registro& r, Conceptos& destino);
  // Whether hour h lies in a heating (cooling) month, as the calendar says.
  bool esMesCalefaccion(int h) const { return mesesHora_[static_cast<std::size_t>(h)] & 1; }
  bool esMesRefrigeracion(int h) const { return mesesHora_[static_cast<std::size_t>(h)] & 2; }
  // A closed month of the current zone: its hours, and whether its free
  // hours are shared by the seasons' shares or the whole month goes to one
  // season.
  struct CierreMes {
    int desde, hasta;
    bool asignar, aRefrigeracion;
    float cuotaCalor, cuotaFrio;
    // An element's sums of the month by the hours' class ([1] free, [2]
    // heating, [3] cooling) into its seasons' totals.
    void cerrar(const Par* horas, Par& calor, Par& frio) const {
      if (asignar) {
        Par& total = aRefrigeracion ? frio : calor;
        for (int k = 1; k <= 3; ++k) total.sumar(horas[k]);
      } else {
        frio.sumar(horas[1], cuotaFrio);
        frio.sumar(horas[3]);
        calor.sumar(horas[1], cuotaCalor);
        calor.sumar(horas[2]);
      }
    }
  };
  // The concepts' sums of a closed month into the totals.
  void cerrarConceptos(const CierreMes& mes);
  // The elements' years, a closed month at a time, into their totals: the
  // hours counted as the zone's hours were (claseHora_), each month's free
  // hours shared as its concepts' were.  acumularCuatro takes up to four
  // elements whose series cover the closed months, one a lane; an element
  // of another kind, or with shorter series, goes hour by hour.
  void acumularElementos(const BalanceZona& zona);
  void acumularCuatro(const CuentaElemento* const* cuatro, int n);
  void acumularElemento(const BalanceZona& zona, const CuentaElemento& c);
  // The zones' sizes and the months' seasons, once.
  void iniciar();
  // A zone's summary in its floor: its text and its share of the building's
  // sums (resumirZona first unless its records were taken).
  void procesarZona(int z);
  // The zone's months, their text and the clearing of its dropped months.
  void resumirZona(int z);
  void escribirZona(int z, std::string& texto);
  void escribirComponentes(int z, std::string& texto);
  void escribirEdificio();

  std::string ruta_;
  std::string texto_;
  const ContextoEjecucion& contexto_;
  const EntornoResultados& edificio_;

  // The current zone's file: its text, cut in place at each line end, and
  // where each line starts.
  std::string textoZona_;
  std::vector<std::size_t> lineasZona_;
  std::string rutaZona_;

  bool iniciado_ = false;
  // Each zone's summary text until calcular takes it, and whether its
  // records were taken early.
  std::vector<std::string> textosZona_;
  std::vector<std::uint8_t> tomadas_;
  bool vatro_ = false;  // records in memory ("VATRO") or in the zone files
  std::vector<std::uint8_t> mesesHora_;
  std::vector<CuentaElemento> elementos_;
  // The current zone's hours as its records count them (0 not at all, 1 a
  // free hour, 2 a heating hour, 3 a cooling one) and its closed months.
  std::vector<std::uint8_t> claseHora_;
  std::vector<CierreMes> cierres_;

  // The concepts of the month's free, heating and cooling hours.
  Conceptos horasLibres_, horasCalefaccion_, horasRefrigeracion_;
  Acumulador totalCalefaccion_, totalRefrigeracion_;
};

} // namespace motor
