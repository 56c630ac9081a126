#include "model/schedules/HorarioAnual.h"

#include "core/Campos.h"
#include "core/FabricaObjetos.h"
#include "core/LeerBDL.h"
#include "core/Util.h"
#include "model/schedules/HorarioDiario.h"
#include "model/schedules/HorarioSemanal.h"
#include "model/schedules/bdHorarios.h"
#include "platform/Avisos.h"
#include "platform/Numeros.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// Day number before the first day of each month; December closes at 366.
constexpr int kInicioMes[14] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 366, 370};
constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool libre(const std::string& n) { return n.empty() || n == " "; }

// A name that the record writers generated: "HA", the schedule's position
// (and, for a repeated profile name, "-" and its slot), "_" and the name.
// The length of the prefix, 0 when the name has none.
std::size_t prefijoGenerado(const std::string& n) {
  if (n.size() < 4 || n.compare(0, 2, "HA") != 0) return 0;
  std::size_t i = 2;
  const auto digitos = [&] {
    const std::size_t desde = i;
    while (i < n.size() && std::isdigit(static_cast<unsigned char>(n[i]))) ++i;
    return i > desde;
  };
  if (!digitos()) return 0;
  if (i < n.size() && n[i] == '-') {
    ++i;
    if (!digitos()) return 0;
  }
  return i < n.size() && n[i] == '_' ? i + 1 : 0;
}

}  // namespace

HorarioAnual::HorarioAnual(const std::string& n) : ObjetoBase(n), nombresSlot(kSlots, " ") {
  tipo = kTipo;
}

void HorarioAnual::registrar() {
  FabricaObjetos::registrar(kTipo, [](const std::string& n) { return std::make_unique<HorarioAnual>(n); });
}

// --- attributes -------------------------------------------------------------------

namespace {

HorarioAnual& anual(ObjetoBase& o) { return static_cast<HorarioAnual&>(o); }

// The end days or months of the periods.
template <std::vector<int> HorarioAnual::*F>
campos::Campo finPeriodos(const char* nombre) {
  return campos::propio(nombre, campos::Tipo::Lista)
      .alDarLista([](ObjetoBase& o, std::vector<std::string>& l) {
        for (int d : anual(o).*F) l.push_back(plataforma::formatoDecimales(d, 2));
      })
      .alPonerLista([](ObjetoBase& o, const std::vector<std::string>& l) {
        HorarioAnual& h = anual(o);
        std::vector<int>& destino = h.*F;
        destino.clear();
        for (const std::string& t : l) {
          std::int32_t v = 3, estado = ESTADO_DEFECTO;
          h.actualizarEntero(v, estado, t, 0, 100, 3);
          destino.push_back(v);
        }
      });
}

}  // namespace

const campos::Tabla HorarioAnual::kCampos{
    "HorarioAnual",
    {campos::propio("Tipo", campos::Tipo::Texto)
         .alDarTexto([](ObjetoBase& o, std::string& v) { v = palabraEditor(anual(o).tipoHorario); })
         .alPonerTexto([](ObjetoBase& o, const std::string& v) {
           HorarioAnual& h = anual(o);
           actualizarTipoHorario(h.tipoHorario, h.colorTipo, v);
         }),
     campos::texto("Grupo", &HorarioAnual::grupoHorario, &HorarioAnual::colorGrupoHorario, "Internas")
         .sin(campos::kDameColor),
     campos::nombreObjeto("Nombre").sin(campos::kDameTexto),
     campos::logico("Utilizado", &HorarioAnual::utilizado),
     // Slot 0 is the whole day at 100 %; slot 1 the night at the share of
     // 4 air changes that the rate gives, the day at 100 %.
     campos::propio("HR", campos::Tipo::Real).alPonerReal([](ObjetoBase& o, float valor) {
       HorarioAnual& h = anual(o);
       const float r = (std::isfinite(valor) && valor != 0.0f) ? valor : 0.01f;
       h.valoresSlot[0].fill(100.0f);
       for (int i = 0; i < kHoras; ++i) h.valoresSlot[1][i] = i < 8 ? 4.0f / r * 100.0f : 100.0f;
     }),
     campos::propio("Semanales", campos::Tipo::Lista)
         .alDarLista([](ObjetoBase& o, std::vector<std::string>& l) { l = anual(o).nombresSlot; })
         .alPonerLista([](ObjetoBase& o, const std::vector<std::string>& l) {
           HorarioAnual& h = anual(o);
           h.nombresSlot = l;
           h.nombresSlot.resize(std::max<std::size_t>(h.nombresSlot.size(), kSlots), " ");
         }),
     finPeriodos<&HorarioAnual::diasFin>("Dia"), finPeriodos<&HorarioAnual::mesesFin>("Mes")}};

void HorarioAnual::dameAtributoTexto(const std::string& n, std::string& valor) {
  const campos::Campo* c = campos::campoDe(*this, n);
  if (c && c->responde_(campos::kDameTexto)) c->dameTexto(*this, valor);
  else plataforma::mostrarMensaje("Atributo erroneo pedido a horario anual", "Error");
}

void HorarioAnual::dameAtributoLista(const std::string& n, std::vector<std::string>& lista) {
  lista.clear();
  ObjetoBase::dameAtributoLista(n, lista);
}

bool HorarioAnual::slotEnUso(int i) const {
  return i >= 0 && i < static_cast<int>(nombresSlot.size()) && !libre(nombresSlot[i]);
}

float HorarioAnual::dameValor(int j, int h) const {
  const std::int32_t s = tablaDias.at(j);
  if (s < 0 || s >= kValoresSlot) return 0.0f;
  return valoresSlot[s].at(h);
}

// --- dates --------------------------------------------------------------------------

void HorarioAnual::fechaDeDia(int dia, int& mes, int& diaMes) {
  mes = 12;
  for (int m = 1; m <= 13; ++m) {
    if (kInicioMes[m - 1] <= dia && dia < kInicioMes[m]) {
      mes = m;
      break;
    }
  }
  mes = std::min(mes, 12);
  diaMes = dia - kInicioMes[mes - 1];
}

void HorarioAnual::fechaRealDeDia(int dia, int& mes, int& diaMes) {
  fechaDeDia(dia, mes, diaMes);
  if (diaMes == 0 && mes > 1) {
    --mes;
    diaMes = kDiasMes[mes - 1];
  }
}

int HorarioAnual::diaDeFecha(int diaMes, int mes) {
  int n = diaMes;
  for (int m = 1; m < mes && m <= 12; ++m) n += kDiasMes[m - 1];
  return n;
}

// --- reading --------------------------------------------------------------------------

void HorarioAnual::leerBDLAnual(LeerBDL* lector, int tipoLista) {
  if (!lector) return;
  std::array<bool, kValoresSlot> usado{};
  nombresSlot.assign(kSlots, " ");

  std::string texto;
  leerTexto(lector, "TYPE", texto, colorTipo);
  if (colorTipo == ESTADO_LEIDO) tipoHorario = tipoHorarioDeTexto(texto);
  leerTexto(lector, "GROUP", grupoHorario, colorGrupoHorario);

  std::vector<std::string> semanas;
  std::int32_t colorSemanas = ESTADO_DEFECTO;
  leerListaTextos(lector, "WEEK-SCHEDULES", semanas, colorSemanas);
  const std::size_t periodos = semanas.size();

  // Period ends: as many as week schedules; an end that the lists do not
  // give is the end of the year.  An end day 0 (older files) is the last
  // day of the month before.
  std::vector<int> meses, dias;
  if (lector->leerHorarioEnteros("MONTH", meses) <= 0) meses.clear();
  const int nd = lector->leerHorarioEnteros("DAY", dias);
  if (nd == 0) {
    // The list began with a repeat mark: the first period ends on 31 December.
    dias.assign(1, 31);
    meses.assign(1, 12);
  } else if (nd < 0) {
    dias.clear();
  }
  mesesFin.assign(std::max<std::size_t>(periodos, 1), 12);
  diasFin.assign(std::max<std::size_t>(periodos, 1), 31);
  // An end that is no date of the year (month 13, day 40) is noted with its
  // record and key, and the year's end month or day is taken.
  const auto fecha = [&](const char* clave, int valor, int minimo, int maximo, int porDefecto) {
    if (valor >= minimo && valor <= maximo) return valor;
    campos::anotarRechazo("\"" + nombre + "\", " + clave + " = " + std::to_string(valor) + ": fuera de [" +
                          std::to_string(minimo) + ", " + std::to_string(maximo) +
                          "], valor por defecto: " + std::to_string(porDefecto));
    return porDefecto;
  };
  for (std::size_t p = 0; p < periodos; ++p) {
    if (p < meses.size()) mesesFin[p] = fecha("MONTH", meses[p], 1, 12, 12);
    if (p < dias.size()) diasFin[p] = fecha("DAY", dias[p], 0, 31, 31);
  }

  bdHorariosSemanales* listaSemanas = bdHorariosSemanales::dameInstancia(static_cast<std::uint8_t>(tipoLista));
  bdHorariosDiarios* listaDias = bdHorariosDiarios::dameInstancia(static_cast<std::uint8_t>(tipoLista));
  const auto semana = [&](std::size_t p) -> HorarioSemanal* {
    if (!listaSemanas || p >= semanas.size()) return nullptr;
    return dynamic_cast<HorarioSemanal*>(listaSemanas->dameItem(semanas[p]));
  };

  // The day profiles of the week schedules become slots.
  for (std::size_t p = 0; p < periodos; ++p) {
    HorarioSemanal* s = semana(p);
    if (!s) break;
    for (const std::string& nd_ : s->dameDiarios()) {
      if (std::find(nombresSlot.begin(), nombresSlot.end(), nd_) != nombresSlot.end()) continue;
      auto* d = listaDias ? dynamic_cast<HorarioDiario*>(listaDias->dameItem(nd_)) : nullptr;
      if (!d) continue;
      int k = -1;
      if (d->tieneIndiceLeido() && d->dameIndice() >= 0 && d->dameIndice() < kSlots) k = d->dameIndice();
      if (k < 0) {
        for (int i = 0; i < kSlots && k < 0; ++i)
          if (!usado[i]) k = i;
        if (k < 0) k = 0;
      }
      usado[k] = true;
      nombresSlot[k] = nd_;
      indicesSlot[k] = k;
      valoresSlot[k] = d->dameValores();
    }
  }

  // The day table: day j is weekday j mod 7 of its period's week schedule.
  const auto posicion = [&](HorarioSemanal* s, int diaSemana) -> std::int32_t {
    if (!s) return 0;
    const auto& diarios = s->dameDiarios();
    if (diaSemana >= static_cast<int>(diarios.size())) return -1;
    const auto it = std::find(nombresSlot.begin(), nombresSlot.end(), diarios[diaSemana]);
    return it == nombresSlot.end() ? -1 : static_cast<std::int32_t>(it - nombresSlot.begin());
  };
  std::size_t p = 0;
  for (int j = 0; j < 364; ++j) {
    if (p < periodos && j >= diaDeFecha(diasFin[p], mesesFin[p])) ++p;
    // Days past the last end keep the last period.
    const std::size_t q = periodos == 0 ? 0 : std::min(p, periodos - 1);
    tablaDias[j] = posicion(semana(q), j % 7);
  }
  tablaDias[364] = periodos == 0 ? 0 : posicion(semana(periodos - 1), 0);

  // Generated prefixes back to the library names.
  for (std::string& n : nombresSlot) {
    const std::size_t l = prefijoGenerado(n);
    if (l > 0) n = n.substr(l);
  }
}

// --- user store ---------------------------------------------------------------------------

void HorarioAnual::escribirLinea(std::string& linea) {
  int enUso = 0;
  for (int i = 0; i < kSlots; ++i) enUso += slotEnUso(i) ? 1 : 0;
  linea += nombreEnLinea(nombre) + " " + palabraEditor(tipoHorario) + " " + std::to_string(enUso) + " ";
  for (int i = 0; i < kSlots; ++i) {
    if (!slotEnUso(i)) continue;
    linea += std::to_string(i) + " " + nombreEnLinea(nombresSlot[i]) + " ";
    for (float v : valoresSlot[i]) linea += plataforma::formatoC("%f ", v);
  }
  for (int j = 0; j < kDias; ++j) linea += std::to_string(tablaDias[j]) + " ";
  linea += "\n";
}

void HorarioAnual::leerLinea(const std::string& linea) {
  std::size_t pos = 0;
  std::string n, t;
  int cuantos = 0;
  if (!siguienteToken(linea, pos, n) || !siguienteToken(linea, pos, t) ||
      !siguienteEntero(linea, pos, cuantos))
    return;
  ponNombre(n);
  tipoHorario = tipoHorarioDeTexto(t);
  nombresSlot.assign(kSlots, " ");
  for (int j = 0; j < cuantos; ++j) {
    int i = 0;
    std::string ns;
    if (!siguienteEntero(linea, pos, i) || !siguienteToken(linea, pos, ns)) return;
    if (j < kValoresSlot) indicesSlot[j] = j;
    std::array<float, kHoras> v{};
    for (float& x : v)
      if (!siguienteReal(linea, pos, x)) return;
    if (i < 0 || i >= kSlots) continue;
    nombresSlot[i] = ns;
    valoresSlot[i] = v;
  }
  for (int j = 0; j < kDias; ++j) {
    int s = 0;
    if (!siguienteEntero(linea, pos, s)) return;
    tablaDias[j] = s;
  }
}

void HorarioAnual::copiarAtributosDe(ObjetoBase* origen) {
  auto* otro = dynamic_cast<HorarioAnual*>(origen);
  if (!otro || otro == this) return;
  tablaDias = otro->tablaDias;
  indicesSlot = otro->indicesSlot;
  nombresSlot = otro->nombresSlot;
  valoresSlot = otro->valoresSlot;
  tipoHorario = otro->tipoHorario;
  grupoHorario = otro->grupoHorario;
}
