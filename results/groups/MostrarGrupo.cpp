// A group on the space results form: its combined demand and its summed
// peak days.
#include "results/groups/UnionResEspacio.h"

#include "results/forms/Controles.h"
#include "results/forms/TforResEspacio.h"
#include "results/forms/VentanasResultados.h"

namespace {

// a += peso x b, value by value.
void sumar(FilaDesglose& a, const FilaDesglose& b, float peso) {
  a.calGanancias += peso * b.calGanancias;
  a.calPerdidas += peso * b.calPerdidas;
  a.calNeto += peso * b.calNeto;
  a.refGanancias += peso * b.refGanancias;
  a.refPerdidas += peso * b.refPerdidas;
  a.refNeto += peso * b.refNeto;
}

void sumar(RegistroDia& a, const RegistroDia& b) {
  if (!b.leido) return;
  for (std::size_t i = 0; i < a.valores.size(); ++i) a.valores[i] += b.valores[i];
}

}  // namespace

std::array<FilaDesglose, ResEspacio::kConceptos> UnionResEspacio::conceptosCombinados() const {
  std::array<FilaDesglose, ResEspacio::kConceptos> filas;
  if (!miembros.empty())
    for (std::size_t r = 0; r < filas.size(); ++r) filas[r].nombre = miembros.front()->conceptos[r].nombre;
  if (area <= 0) return filas;
  for (const ResEspacio* e : miembros)
    for (std::size_t r = 0; r < filas.size(); ++r) sumar(filas[r], e->conceptos[r], e->area / area);
  return filas;
}

std::vector<FilaDesglose> UnionResEspacio::componentesCombinados() const {
  std::vector<FilaDesglose> filas;
  for (const ResEspacio* e : miembros) filas.insert(filas.end(), e->componentes.begin(), e->componentes.end());
  return filas;
}

std::array<float, 12> UnionResEspacio::mensualCombinado(bool calefaccion) const {
  std::array<float, 12> v{};
  if (area <= 0) return v;
  for (const ResEspacio* e : miembros)
    for (std::size_t m = 0; m < v.size(); ++m)
      v[m] += e->area * (calefaccion ? e->calefaccionMensual[m] : e->refrigeracionMensual[m]);
  for (float& x : v) x /= area;
  return v;
}

void UnionResEspacio::puntasEspacio(PuntaEspacio (&destino)[2][4]) const {
  for (int c = 0; c < 2; ++c)
    for (int k = 0; k < 4; ++k) {
      const PuntaGrupo& p = puntas[c][k];
      destino[c][k].mes = p.mes;
      destino[c][k].hora = p.hora;
      destino[c][k].dia = p.diaMes;
      destino[c][k].desglose = p.desglose;
    }
}

void UnionResEspacio::mostrarEnFormulario() {
  VentanasResultados* v = ventanasResultados();
  if (!v) return;
  // "Suma de los máximos" has no peaks of its own: its months of "Mostrar
  // Máximo" are its last member's.
  if (tipoUnion == kSumaDeMaximos && !miembros.empty())
    for (int c = 0; c < 2; ++c)
      for (int k = 0; k < 4; ++k) puntas[c][k].indiceMes = miembros.back()->mesPunta[c][k];
  v->forResEspacio->mostrar(*this);
}

void UnionResEspacio::mostrar() {
  VentanasResultados* v = ventanasResultados();
  if (!v) return;
  mostrarEnFormulario();
  v->forResEspacio->show();
}

void UnionResEspacio::mostrarCargasTV(int mesRef, int mesCal) { mostrarCargas(false, mesRef, mesCal); }
void UnionResEspacio::mostrarCargasTC(int mesRef, int mesCal) { mostrarCargas(true, mesRef, mesCal); }

void UnionResEspacio::mostrarCargas(bool constante, int mesRef, int mesCal) {
  VentanasResultados* v = ventanasResultados();
  if (!v) return;
  TforResEspacio& f = *v->forResEspacio;
  const auto criterio = [&](bool calefaccion) {
    return f.horario(calefaccion, constante).rgCriterio->itemIndex() == 0 ? CriterioPunta::local : CriterioPunta::bateria;
  };
  const CasoPunta casoRef = constante ? CasoPunta::refrigeracionTC : CasoPunta::refrigeracionTV;
  const CasoPunta casoCal = constante ? CasoPunta::calefaccionTC : CasoPunta::calefaccionTV;
  const auto mesValido = [](int m) { return m >= 0 && m < 12; };
  RegistroDia refrigeracion, calefaccion;
  bool conPuntas = true;
  if (tipoUnion == kSumaDeMaximos) {
    for (int c = 0; c < 2; ++c)
      for (CasoPunta k : {casoRef, casoCal}) punta(static_cast<CriterioPunta>(c), k).desglose = DesglosePunta{};
    for (const ResEspacio* e : miembros) {
      const auto dia = [&](CasoPunta k, int mes, CriterioPunta c) {
        if (!mesValido(mes)) return RegistroDia{};
        switch (k) {
          case CasoPunta::refrigeracionTV: return e->leerDiaTVRefrigeracion(mes, c);
          case CasoPunta::calefaccionTV: return e->leerDiaTVCalefaccion(mes, c);
          case CasoPunta::refrigeracionTC: return e->leerDiaTCRefrigeracion(mes, c);
          default: return e->leerDiaTCCalefaccion(mes, c);
        }
      };
      sumar(refrigeracion, dia(casoRef, mesRef, criterio(false)));
      sumar(calefaccion, dia(casoCal, mesCal, criterio(true)));
      if (!(constante ? e->puntasTC : e->puntasTV)) continue;
      for (int c = 0; c < 2; ++c)
        for (CasoPunta k : {casoRef, casoCal}) {
          auto& suma = punta(static_cast<CriterioPunta>(c), k).desglose.valores;
          const auto& propio = e->puntas[c][static_cast<int>(k)].desglose.valores;
          for (std::size_t fila = 0; fila < suma.size(); ++fila)
            for (std::size_t col = 0; col < 3; ++col) suma[fila][col] += propio[fila][col];
        }
    }
  } else {
    diasPorEspacio = ResEspacio::kDiasPorEspacio;
    const PuntaGrupo& pRef = punta(criterio(false), casoRef);
    const PuntaGrupo& pCal = punta(criterio(true), casoCal);
    conPuntas = punta(CriterioPunta::local, casoCal).indiceMes >= 0;
    for (const ResEspacio* e : miembros) {
      FicheroCargas* fichero = constante ? e->ficheroTC : e->ficheroTV;
      if (!fichero || e->indiceEspacio < 0) continue;
      const std::uint64_t inicio = static_cast<std::uint64_t>(e->indiceEspacio) * ResEspacio::kDiasPorEspacio;
      const auto dia = [&](const PuntaGrupo& p, int mes) {
        if (!mesValido(mes) || p.indiceMes < 0) return RegistroDia{};
        const int r = p.diasMes[static_cast<std::size_t>(mes)];
        if (r < 0 || r >= ResEspacio::kDiasPorEspacio) return RegistroDia{};
        return fichero->leer(inicio + static_cast<std::uint64_t>(r));
      };
      sumar(refrigeracion, dia(pRef, mesRef));
      sumar(calefaccion, dia(pCal, mesCal));
    }
  }
  // A sum of room temperatures means nothing.
  for (RegistroDia* r : {&refrigeracion, &calefaccion})
    for (int h = 0; h < RegistroDia::kHoras; ++h)
      r->valores[static_cast<std::size_t>(RegistroDia::T * RegistroDia::kHoras + h)] = 0.0f;

  PuntaEspacio tablas[2][4];
  puntasEspacio(tablas);
  f.mostrarDiasPunta(constante, refrigeracion, calefaccion, {}, {}, tablas, conPuntas, area);
  // The sum of the members' own peaks has no hour or month.
  if (tipoUnion == kSumaDeMaximos) f.vaciarFechasPunta(constante);
  f.ajustarEjesAlContenido(constante);
  const int local = static_cast<int>(CriterioPunta::local);
  (constante ? f.mesMaxRefC : f.mesMaxRef) = puntas[local][static_cast<int>(casoRef)].indiceMes;
  (constante ? f.mesMaxCalC : f.mesMaxCal) = puntas[local][static_cast<int>(casoCal)].indiceMes;
}
