#include "tools/morlo/Generadores.h"

#include <algorithm>
#include <cmath>

#include "tools/morlo/Aborto.h"
#include "tools/morlo/Entrada.h"

namespace morlo {

namespace {

constexpr const char* kElectricidad = "Electricidad";

// The degradation coefficients of EN 14825 when no part-load factor is
// given: 0.25 for air-to-air units; 0.9 for air-to-water heat pumps, the
// value of the equipment database's part-load curve of that kind.
constexpr double kCdAireAire = 0.25;
constexpr double kCdAireAgua = 0.9;

std::string energia(const Entrada& entrada, const std::string& nombre) {
  if (!entrada.energia(nombre)) abortar("Falta en la entrada el tipo de energía de un equipo");
  return nombre;
}

double noNegativo(double v) { return v > 0.0 ? v : 0.0; }

// One service (heating or cooling) of a heat pump or direct-expansion unit.
struct Modo {
  double capacidad = 0, sensible = 0, consumo = 0;  // nominal, W
  FactorRanura fCapacidad, fSensible, fConsumo, fCargaParcial;
  double cd = kCdAireAire;

  double consumoA(double carga, double capacidadHora, const Condiciones& c) const {
    if (!(capacidadHora > 0.0) || !(capacidad > 0.0)) return 0.0;
    const double cr = std::min(1.0, carga / capacidadHora);
    const double plena = capacidadHora * consumo / capacidad * fConsumo.valor(c);
    const double plf = fCargaParcial.asignado() ? fCargaParcial.valor(c, cr) : 1.0 - cd * (1.0 - cr);
    if (!(plf > 0.0)) abortar("Un factor de carga parcial no es positivo");
    return noNegativo(plena * cr / plf);
  }
};

Modo modo(const Elemento& e, const Entrada& entrada, const char* cap, const char* sen, const char* con,
          const char* fCap, const char* fSen, const char* fCon, const char* fPlf, double cd) {
  Modo m;
  m.capacidad = 1000.0 * e.campos.numero(cap);
  m.consumo = 1000.0 * e.campos.numero(con);
  if (sen) {
    m.sensible = 1000.0 * e.campos.numero(sen);
    m.fSensible = FactorRanura::resolver(entrada, e.campos.texto(fSen));
  }
  m.fCapacidad = FactorRanura::resolver(entrada, e.campos.texto(fCap));
  m.fConsumo = FactorRanura::resolver(entrada, e.campos.texto(fCon));
  m.fCargaParcial = FactorRanura::resolver(entrada, e.campos.texto(fPlf));
  m.cd = cd;
  return m;
}

class BombaCalor : public Generador {
 public:
  BombaCalor(const Elemento& e, const Entrada& entrada, bool calor, bool frio, bool aireAgua) {
    calor_ = calor;
    frio_ = frio;
    if (calor && aireAgua)
      modoCalor_ = modo(e, entrada, "capNom", nullptr, "conNom", "cap_T", nullptr, "con_T", "con_FCP", kCdAireAgua);
    else if (calor)
      modoCalor_ = modo(e, entrada, "capCalNom", nullptr, "conCalNom", "capCal_T", nullptr, "conCal_T",
                     "conCal_FCP", kCdAireAire);
    if (frio)
      modoFrio_ = modo(e, entrada, "capTotRefNom", "capSenRefNom", "conRefNom", "capTotRef_T", "capSenRef_T",
                    "conRef_T", "conRef_FCP", kCdAireAire);
    energiaCalor_ = energiaFrio_ = energia(entrada, kElectricidad);
  }

  double capacidadCalor(const Condiciones& c) const override {
    return noNegativo(modoCalor_.capacidad * modoCalor_.fCapacidad.valor(c));
  }
  CapacidadFrio capacidadFrio(const Condiciones& c) const override {
    return {noNegativo(modoFrio_.capacidad * modoFrio_.fCapacidad.valor(c)),
            noNegativo(modoFrio_.sensible * modoFrio_.fSensible.valor(c))};
  }
  double consumoCalor(double carga, double capacidad, const Condiciones& c) const override {
    return modoCalor_.consumoA(carga, capacidad, c);
  }
  double consumoFrio(double carga, double capacidad, const Condiciones& c) const override {
    return modoFrio_.consumoA(carga, capacidad, c);
  }

 private:
  Modo modoCalor_, modoFrio_;
};

class Caldera : public Generador {
 public:
  Caldera(const Elemento& e, const Entrada& entrada)
      : capacidad_(1000.0 * e.campos.numero("capNom")),
        rendimiento_(e.campos.numero("renNom")),
        fCapacidad_(FactorRanura::resolver(entrada, e.campos.texto("cap_T"))),
        fRendimiento_(FactorRanura::resolver(entrada, e.campos.texto("ren_T"))),
        fCargaParcial_(FactorRanura::resolver(entrada, e.campos.texto("ren_FCP_Potencia"))) {
    calor_ = true;
    energiaCalor_ = energia(entrada, e.campos.texto("tipoEnergia"));
  }
  double capacidadCalor(const Condiciones& c) const override {
    return noNegativo(capacidad_ * fCapacidad_.valor(c));
  }
  double consumoCalor(double carga, double capacidad, const Condiciones& c) const override {
    if (!(capacidad > 0.0)) return 0.0;
    const double cr = std::min(1.0, carga / capacidad);
    const double r = rendimiento_ * fRendimiento_.valor(c) * fCargaParcial_.valor(c, cr);
    if (!(r > 0.0)) abortar("El rendimiento de una caldera no es positivo");
    return carga / r;
  }

 private:
  double capacidad_, rendimiento_;
  FactorRanura fCapacidad_, fRendimiento_, fCargaParcial_;
};

class EfectoJoule : public Generador {
 public:
  EfectoJoule(const Elemento& e, const Entrada& entrada)
      : capacidad_(1000.0 * e.campos.numero("capNom")),
        consumo_(1000.0 * e.campos.numero("conNom")),
        fCargaParcial_(FactorRanura::resolver(entrada, e.campos.texto("con_FCP"))) {
    calor_ = true;
    energiaCalor_ = energia(entrada, kElectricidad);
  }
  double capacidadCalor(const Condiciones&) const override { return capacidad_; }
  double consumoCalor(double carga, double capacidad, const Condiciones& c) const override {
    if (!(capacidad > 0.0)) return 0.0;
    const double cr = std::min(1.0, carga / capacidad);
    const double plf = fCargaParcial_.valor(c, cr);
    if (!(plf > 0.0)) abortar("Un factor de carga parcial no es positivo");
    return consumo_ * cr / plf;
  }

 private:
  double capacidad_, consumo_;
  FactorRanura fCargaParcial_;
};

class RendimientoConstante : public Generador {
 public:
  RendimientoConstante(const Elemento& e, const Entrada& entrada) {
    calor_ = e.campos.texto("daCal") == "True";
    frio_ = e.campos.texto("daRef") == "True";
    if (calor_) {
      rCalor_ = e.campos.numero("renCal");
      energiaCalor_ = energia(entrada, e.campos.texto("tipoEnergiaCal"));
    }
    if (frio_) {
      rFrio_ = e.campos.numero("renRef");
      energiaFrio_ = energia(entrada, e.campos.texto("tipoEnergiaRef"));
    }
    if ((calor_ && !(rCalor_ > 0.0)) || (frio_ && !(rFrio_ > 0.0)))
      abortar("Un equipo de rendimiento constante tiene un rendimiento que no es positivo");
  }
  double capacidadCalor(const Condiciones&) const override { return kSinLimite; }
  CapacidadFrio capacidadFrio(const Condiciones&) const override { return {kSinLimite, kSinLimite}; }
  double consumoCalor(double carga, double, const Condiciones&) const override { return carga / rCalor_; }
  double consumoFrio(double carga, double, const Condiciones&) const override { return carga / rFrio_; }

 private:
  double rCalor_ = 1, rFrio_ = 1;
};

}  // namespace

double Generador::capacidadCalor(const Condiciones&) const { return 0.0; }
CapacidadFrio Generador::capacidadFrio(const Condiciones&) const { return {}; }
double Generador::consumoCalor(double, double, const Condiciones&) const { return 0.0; }
double Generador::consumoFrio(double, double, const Condiciones&) const { return 0.0; }

std::unique_ptr<Generador> crearGenerador(const Elemento& e, const Entrada& entrada) {
  const std::string& t = e.etiqueta;
  if (t == "EQ_Acumulador_AC") return nullptr;
  if (t == "EQ_ED_AireAire_BDC" || t == "EQ_ED_UnidadExterior")
    return std::make_unique<BombaCalor>(e, entrada, true, true, false);
  if (t == "EQ_ED_AireAire_SF") return std::make_unique<BombaCalor>(e, entrada, false, true, false);
  if (t == "EQ_ED_AireAgua_BDC") return std::make_unique<BombaCalor>(e, entrada, true, false, true);
  if (t == "EQ_Caldera") return std::make_unique<Caldera>(e, entrada);
  if (t == "EQ_CalefaccionElectrica") return std::make_unique<EfectoJoule>(e, entrada);
  if (t == "EQ_RendimientoCte") return std::make_unique<RendimientoConstante>(e, entrada);
  abortar("Un equipo de la entrada es de un tipo desconocido");
}

}  // namespace morlo
