#pragma once
// The hourly design days of a heating and a cooling season for one
// locality, from the monthly climate statistics of "GDR.TXT" (library
// folder): the distribution of hourly temperatures of every month derived
// from the means and standard deviations of the daily extremes, the design
// temperatures at given percentiles of each season, and for each design day
// its 24 hourly dry-bulb temperatures, beam and diffuse radiation on the
// horizontal, humidity ratio, dew point, relative humidity and sky
// temperature.  Hour j covers solar time j - 1 to j.
//
// "GDR.TXT" holds records of 7 lines: a header (name in capitals, "COSTA"
// for a coastal locality, latitude, two numbers not used, the number of
// years the statistics cover), then twelve monthly values (January first)
// of the mean daily maximum and minimum temperature, their standard
// deviations, the mean daily global radiation on the horizontal (kJ/m2)
// and the mean humidity ratio (g/kg).  Only its first 8 records are read.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Campos.h"
#include "core/ObjetoBase.h"

class DiasExtremos : public ObjetoBase {
 public:
  static constexpr int kRegistros = 8;  // records of "GDR.TXT" that are read
  static constexpr int kBinMinimo = -49, kBinMaximo = 50;
  using Distribucion = std::array<float, 100>;  // bin b at b + 49: hours in [b, b + 1) C
  using Horas = std::array<float, 24>;

  DiasExtremos();

  // Computes every result for the locality (its name in capitals) from the
  // percentiles, the month masks (a month counts when its entry is 1) and
  // the design months 1 to 12.  False, with a message naming the file or
  // the locality, when "GDR.TXT" is missing or does not hold the locality
  // among its first 8 records; nothing is computed then.
  bool calcularDias(const std::string& localidad, float percentilCal, float percentilRef,
                    const std::array<int, 12>& mesesCal, const std::array<int, 12>& mesesRef,
                    int mesCal, int mesRef);
  // Appends the names of the first 8 records of "GDR.TXT"; nothing when the
  // file is missing.
  void listarLocalidades(std::vector<std::string>& lista) const;

  // By name from the table kCampos: "Localidad"; "Percentil calefacción",
  // "Percentil refrigeración" and "Mes calefacción", "Mes refrigeración"
  // ("0.0"), each with its state and its text setter.
  const campos::Tabla* dameCampos() const override { return &kCampos; }

  // --- Settings (attributes; calcularDias takes its inputs as arguments) --
  std::string localidad = "Almeria";
  float percentilCalefaccion = 99;
  float percentilRefrigeracion = 1;
  std::array<int, 12> mesesCalefaccion{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  std::array<int, 12> mesesRefrigeracion{0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0};
  int mesCalefaccion = 1;
  int mesRefrigeracion = 7;

  // --- Working values -----------------------------------------------------
  float amplitud1 = 0, fase1 = 0, amplitud2 = 0, fase2 = 0;
  float tMaxMedia = 0, tMinMedia = 0, desvTMax = 0, desvTMin = 0;
  float anos = 0;
  float indiceClaridad = 0;

  // --- Results --------------------------------------------------------------
  // Season shares per bin and the design months' hours per bin / 744, each
  // with its lowest and highest occupied bin, and their cumulations.
  Distribucion frecuenciaCalefaccion{}, frecuenciaRefrigeracion{};
  Distribucion frecuenciaMesCalefaccion{}, frecuenciaMesRefrigeracion{};
  Distribucion acumuladaMesCalefaccion{}, acumuladaMesRefrigeracion{};
  Distribucion acumuladaCalefaccion{}, acumuladaRefrigeracion{};
  int minCalefaccion = 50, maxCalefaccion = -49, minRefrigeracion = 50, maxRefrigeracion = -49;
  int minMesCalefaccion = 50, maxMesCalefaccion = -49, minMesRefrigeracion = 50,
      maxMesRefrigeracion = -49;
  // The design month's cumulated share at the design temperature; kept from
  // the first calcularDias after construction.
  float probabilidadMesRefrigeracion = 0, probabilidadMesCalefaccion = 0;
  Horas temperaturaCalefaccion{}, temperaturaRefrigeracion{};
  Horas temperaturaCieloCalefaccion{}, temperaturaCieloRefrigeracion{};
  Horas puntoRocioCalefaccion{}, puntoRocioRefrigeracion{};
  Horas radiacionDirectaCalefaccion{}, radiacionDirectaRefrigeracion{};
  Horas radiacionDifusaCalefaccion{}, radiacionDifusaRefrigeracion{};
  Horas humedadAbsolutaCalefaccion{}, humedadAbsolutaRefrigeracion{};
  Horas humedadRelativaCalefaccion{}, humedadRelativaRefrigeracion{};

  // --- Steps of the computation (public for their tests) ------------------
  // One locality's record of "GDR.TXT".
  struct Registro {
    std::string nombre;
    bool costa = false;
    float latitud = 0;
    float anos = 0;
    std::array<std::array<float, 12>, 6> filas{};
  };
  // The temperature at cumulated share v (modo 1), or the cumulated share
  // at temperature v (modo 2).
  static float interpolarPercentil(int modo, float v, const Distribucion& F, int lo, int hi);
  // Hours per bin of month m (1-12) from the working statistics; widens lo
  // and hi to the bins it fills.
  Distribucion distribucionMensual(int m, int& lo, int& hi) const;
  // The standard-normal quantile z with Phi(z) = 1 - p over n Simpson steps
  // of width h, and Phi at n * h.
  static std::pair<float, float> cuantilNormal(int n, float h, float p);
  // Extraterrestrial daily radiation (Wh/m2) and the sunset hour angle
  // (radians) of the 15th of the month.
  static void geometriaDia(int mes, float latitud, double& h0, double& ws);
  // The design day's global radiation (Wh/m2) from the month's mean H and
  // the probability x.
  static float radiacionDiaria(int mes, float latitud, float mediaH, float x);
  static float indiceClaridadInverso(int clase, float x);
  // Share of the day's global radiation that is diffuse, from the day's
  // clearness index.
  static double fraccionDifusaDiaria(double kt);
  // Splits the day's global radiation H into hourly beam and diffuse.
  void radiacionHoraria(float latitud, int mes, float h, Horas& directa, Horas& difusa);
  // Humidity of the day from the month's mean humidity ratio (g/kg).
  static void humedadHoraria(const Horas& temperaturas, float humedadMedia, Horas& humedad,
                             Horas& rocio, Horas& relativa);
  void temperaturaCielo(const Horas& temperaturas, const Horas& rocio, Horas& cielo) const;
  // Psychrometrics in inch-pound units inside, C at the interface.
  static double presionSaturacion(double tf);
  static void puntoRocio(double t, double w, double p, double& rocio, double& relativa);
  static void puntoRocioHumedadRelativa(double relativa, double p, double t, double& w,
                                        double& rocio);

 private:
  static const campos::Tabla kCampos;
  // Reads "GDR.TXT" up to the record of the locality; false when the file
  // is missing (`existe` false) or the record is not among the first 8.
  static bool leerRegistro(const std::string& localidad, Registro& r, bool& existe);
  void diaTemperaturas(float minimo, float maximo, float salida, float horaMaxima, Horas& t) const;

  bool guardarProbabilidades_ = true;  // until the first calcularDias
  std::int32_t colorLocalidad = ESTADO_DEFECTO, colorPercentilCal = ESTADO_DEFECTO,
               colorPercentilRef = ESTADO_DEFECTO, colorMesCal = ESTADO_DEFECTO,
               colorMesRef = ESTADO_DEFECTO;
};
