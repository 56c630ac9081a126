#include "editors/horarios/EditorHorarios.h"

#include <algorithm>
#include <cmath>

#include "model/schedules/HorarioAnual.h"
#include "model/schedules/TipoHorario.h"
#include "model/schedules/bdHorarios.h"
#include "platform/Numeros.h"

namespace horarios {

namespace {

const std::array<GrupoHorarios, 4> kGrupos{{
    {"Fuentes Internas", "FRACCIÓN", "Internas", 100.0f, 0.0f, 20.0f},
    {"Temperaturas", "TEMPERATURA", "Temperaturas", 35.0f, 0.0f, 7.0f},
    {"Equipo Acondicionador", "ON/OFF", "Equipos", 1.0f, 0.0f, 1.0f},
    {"Ventilación / Infiltración", "FRACCIÓN", "Ventilación", 100.0f, 0.0f, 20.0f},
}};

constexpr const char* kDiasSemana[] = {"Sem", "Lun", "Mar", "Mie", "Jue", "Vie", "Sab", "Dom"};
constexpr const char* kMeses[] = {" Ene", " Feb", " Mar", " Abr", " May", " Jun",
                                  " Jul", " Ago", " Sep", " Oct", " Nov", " Dic"};
// The first day (counted from 1) of each month after January, and the end.
constexpr int kInicioMes[] = {32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

}  // namespace

const std::array<GrupoHorarios, 4>& grupos() { return kGrupos; }

const GrupoHorarios* grupoDeCaption(const std::string& caption) {
  for (const GrupoHorarios& g : kGrupos)
    if (caption == g.caption) return &g;
  return nullptr;
}

const GrupoHorarios& grupoDeHorario(const std::string& grupo) {
  for (int i = 0; i < 3; ++i)
    if (grupo == kGrupos[i].grupo) return kGrupos[i];
  return kGrupos[3];
}

Celda celdaDeDia(int dia) { return {dia % 7 + 1, dia / 7 + 1}; }

int diaDeCelda(Celda c) {
  if (c.columna < 1 || c.columna > 7 || c.fila < 1 || c.fila > 53) return -1;
  const int d = 7 * c.fila + c.columna - 8;
  return d < kDias ? d : -1;
}

std::string textoCelda(Celda c) {
  if (c.fila == 0) return c.columna >= 0 && c.columna < kColumnasAnio ? kDiasSemana[c.columna] : "";
  if (c.columna == 0) return std::to_string(c.fila);
  const int d = diaDeCelda(c);
  if (d < 0) return {};
  const int n = d + 1;
  int mes = 0;
  while (n >= kInicioMes[mes]) ++mes;
  const int dia = n - (mes == 0 ? 0 : kInicioMes[mes - 1] - 1);
  return plataforma::formatoC("%02d", dia) + kMeses[mes];
}

Rango seleccionAlPulsar(Celda p) {
  if (p.fila == 0) return {p.columna, 1, p.columna, kFilasAnio - 1};
  if (p.columna == 0) return {1, p.fila, kColumnasAnio - 1, p.fila};
  return {p.columna, p.fila, p.columna, p.fila};
}

Rango seleccionArrastrada(Celda pulsada, Celda actual) {
  const Rango r = seleccionAlPulsar(pulsada);
  return {std::min(r.izquierda, actual.columna), std::min(r.arriba, actual.fila),
          std::max(r.derecha, actual.columna), std::max(r.abajo, actual.fila)};
}

Rango seleccionAlSoltar(Rango s, int filaPulsada) {
  if (s.arriba == 0 && s.abajo == kFilasAnio - 1) return {s.izquierda, 1, s.derecha, kFilasAnio - 1};
  if (s.izquierda == 0) return {1, filaPulsada, kColumnasAnio - 1, std::max(filaPulsada, s.abajo)};
  return s;
}

float limitar(float v, float minimo, float maximo) {
  if (v >= maximo) return maximo;
  if (v < minimo) return minimo;
  return v;
}

float valorDePuntero(double valorEje, float minimo, float maximo) {
  if (!std::isfinite(valorEje)) return minimo;
  return limitar(static_cast<float>(std::round(valorEje)), minimo, maximo);
}

std::optional<float> leerValor(const std::string& texto) {
  std::string t = texto;
  const char sep = plataforma::separadorDecimal();
  if (sep != '.') {
    if (t.find('.') != std::string::npos) return std::nullopt;
    std::replace(t.begin(), t.end(), sep, '.');
  }
  double v = 0.0;
  if (!plataforma::convertirDoubleC(t, v) || !std::isfinite(v)) return std::nullopt;
  return static_cast<float>(v);
}

std::string textoValor(float v) { return plataforma::formatoCorto(v); }

// --- the editor ------------------------------------------------------------------

EditorHorarios::EditorHorarios() { habilitarRejillas(false); }

void EditorHorarios::limpiarRejillas() {
  for (std::string& n : nombres_) n.clear();
  for (Valores& v : valores_) v.fill(100.0f);
  esquemaActual_ = -1;
  esquemaDia_.fill(0);
}

void EditorHorarios::habilitarRejillas(bool si) {
  limpiarRejillas();
  habilitado_ = si;
}

void EditorHorarios::ponLimites(const GrupoHorarios* g) {
  if (!g) {
    paso_ = 0.0f;
    return;
  }
  maximo_ = g->maximo;
  minimo_ = g->minimo;
  paso_ = g->paso;
  entero_ = reglaHorario(tipoHorarioDeTexto(g->tipo)).entero;
}

void EditorHorarios::leerEditor(HorarioAnual& h) const {
  for (int s = 0; s < kEsquemas; ++s) {
    h.ponNombreSlot(s, nombres_[s].empty() ? " " : nombres_[s]);
    h.ponIndiceSlot(s, nombres_[s].empty() ? 0 : s);
    h.ponValoresSlot(s, valores_[s]);
  }
  for (int d = 0; d < kDias; ++d) h.ponSlotDia(d, esquemaDia_[d]);
}

void EditorHorarios::rellenarEditor(const HorarioAnual& h) {
  for (int s = 0; s < kEsquemas; ++s) {
    const std::string& n = h.dameNombreSlot(s);
    if (n.empty() || n == " ") continue;
    nombres_[s] = n;
    valores_[s] = h.dameValoresSlot(s);
  }
  // A day without a profile (-1, read from a file) shows scheme 0.
  for (int d = 0; d < kDias; ++d) {
    const int s = h.dameSlotDia(d);
    esquemaDia_[d] = s >= 0 && s < kEsquemas ? s : 0;
  }
}

void EditorHorarios::mostrarEsquema(int s) {
  if (s < 0 || s >= kEsquemas) return;
  esquemaActual_ = s;
  if (horarioActual_) valores_[s] = horarioActual_->dameValoresSlot(s);
}

void EditorHorarios::mostrarEsquemaEditor(int s) {
  if (s < 0 || s >= kEsquemas) return;
  esquemaActual_ = s;
}

float EditorHorarios::valorMostrado(int h) const {
  return esquemaActual_ < 0 ? 100.0f : valores_[esquemaActual_].at(h);
}

bool EditorHorarios::asignable() const { return esquemaActual_ >= 0 && !nombres_[esquemaActual_].empty(); }

void EditorHorarios::ponNombreEsquema(int s, const std::string& nombre) {
  if (s < 0 || s >= kEsquemas) return;
  nombres_[s] = nombre;
  if (horarioActual_) horarioActual_->ponNombreSlot(s, nombre.empty() ? " " : nombre);
}

void EditorHorarios::escribirValor(int s, int h, float v) {
  valores_[s].at(h) = v;
  if (!horarioActual_) return;
  Valores enHorario = horarioActual_->dameValoresSlot(s);
  enHorario.at(h) = v;
  horarioActual_->ponValoresSlot(s, enHorario);
}

float EditorHorarios::ponValor(int h, float v) {
  const float limitado = limitar(entero_ && std::isfinite(v) ? std::round(v) : v, minimo_, maximo_);
  if (esquemaActual_ >= 0) escribirValor(esquemaActual_, h, limitado);
  return limitado;
}

std::optional<float> EditorHorarios::teclear(int h, const std::string& texto) {
  if (texto.empty()) return valorMostrado(h);
  const std::optional<float> v = leerValor(texto);
  if (!v) return std::nullopt;
  return ponValor(h, *v);
}

void EditorHorarios::ponValoresEsquema(int s, const Valores& v) {
  if (s < 0 || s >= kEsquemas) return;
  valores_[s] = v;
  if (horarioActual_) horarioActual_->ponValoresSlot(s, v);
}

void EditorHorarios::pulsar(Celda c) {
  pulsada_ = c;
  seleccion_ = seleccionAlPulsar(c);
}

void EditorHorarios::arrastrar(Celda c) { seleccion_ = seleccionArrastrada(pulsada_, c); }

void EditorHorarios::soltar(Celda c) {
  seleccion_ = seleccionAlSoltar(seleccionArrastrada(pulsada_, c), pulsada_.fila);
}

void EditorHorarios::asignar(int esquema) {
  if (esquema < 0 || esquema >= kEsquemas) return;
  for (int c = seleccion_.izquierda; c <= seleccion_.derecha; ++c)
    for (int f = seleccion_.arriba; f <= seleccion_.abajo; ++f) {
      const int d = diaDeCelda({c, f});
      if (d < 0) continue;
      esquemaDia_[d] = esquema;
      if (horarioActual_) horarioActual_->ponSlotDia(d, esquema);
    }
}

bool EditorHorarios::mostrarEsquemaDeDia() {
  const int d = diaDeCelda(celdaActual());
  if (d < 0) return false;
  mostrarEsquemaEditor(esquemaDia_[d]);
  return true;
}

std::vector<float> EditorHorarios::tablaAnual() const {
  std::vector<float> t;
  t.reserve(kDias * kHoras);
  for (int d = 0; d < kDias; ++d) t.insert(t.end(), valores_[esquemaDia_[d]].begin(), valores_[esquemaDia_[d]].end());
  return t;
}

HorarioAnual* EditorHorarios::nuevoHorario(bdHorariosAnuales& lista, const GrupoHorarios& g) {
  const std::string nombre = lista.crearHijo("Horario", HorarioAnual::kTipo);
  HorarioAnual* h = lista.dameHorario(nombre);
  if (!h) return nullptr;
  h->ponAtributoTexto("Tipo", g.tipo);
  h->ponAtributoTexto("Grupo", g.grupo);
  ponLimites(&g);
  horarioActual_ = h;
  habilitarRejillas(true);
  iniciarNuevo();
  return h;
}

void EditorHorarios::iniciarNuevo() {
  for (Valores& v : valores_) v.fill(maximo_);
  nombres_[0] = "Diario";
  esquemaDia_.fill(0);
  if (horarioActual_) {
    leerEditor(*horarioActual_);
    for (int s = kEsquemas; s < kFilasValores; ++s) horarioActual_->ponValoresSlot(s, valores_[s]);
  }
  mostrarEsquema(0);
}

void EditorHorarios::eliminarActual(bdHorariosAnuales& lista) {
  if (!horarioActual_) return;
  lista.quitarHijo(horarioActual_);
  delete horarioActual_;
  horarioActual_ = nullptr;
}

}  // namespace horarios
