// The run record's numeric routines, counters, text helpers and formula
// functions.
#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include <muParser.h>

#include "engine/run/Global2.h"
#include "engine/run/Punteros.h"

namespace motor {

// --- Stops outside the record ----------------------------------------------

void Global2::errorEnCurso(bool ok, std::string_view texto) {
  // A true condition returns before the text is copied, so checks that pass cost next to nothing.
  if (ok) return;
  const std::string t(texto);
  if (global2) global2->error(false, t);
  // Reached when there is no current record, or when that record's error call returns; a temporary
  // record then reports the same text.
  Global2 local;
  local.error(false, t);
}

void Global2::errorLeveEnCurso(bool ok) {
  if (!ok) errorEnCurso(false, "Error");
}

// --- Values ----------------------------------------------------------------

void Global2::limitar(float& valor, float minimo, float maximo) {
  if (!(valor >= minimo)) valor = minimo;  // also a value that is not a number
  // The upper bound is applied last, so it wins if the bounds are crossed: 5 with minimum 10 and
  // maximum 3 becomes 10, then 3.
  if (valor > maximo) valor = maximo;
}

float Global2::dameMaximo(const float* valores, int n) {
  // This start value is also the result for n of zero or less, and for arrays whose values are all
  // below it or not numbers.
  float maximo = -1e20f;
  for (int i = 0; i < n; ++i)
    if (valores[i] > maximo) maximo = valores[i];
  return maximo;
}

// --- Matrices --------------------------------------------------------------

void Global2::multiplicarMatrizVector(float* const* A, const float* x, float* y, int filas,
                                      int columnas) {
  // y must not overlap x, because y[i] is written while later rows still read the whole of x.
  for (int i = 0; i < filas; ++i) {
    float s = 0.0f;
    for (int j = 0; j < columnas; ++j) s += A[i][j] * x[j];
    y[i] = s;
  }
}

void Global2::multiplicarMatrizVectorDoble(double* const* A, const double* x, float* y, int filas,
                                           int columnas) {
  for (int i = 0; i < filas; ++i) {
    // The sum is kept in double and narrowed once per row, so rounding to float does not build up
    // over the columns.
    double s = 0.0;
    for (int j = 0; j < columnas; ++j) s += A[i][j] * x[j];
    y[i] = float(s);
  }
}

void Global2::multiplicarMatrices(float* const* A, float* const* B, float* const* C, int filas,
                                  int interior, int columnas) {
  // C must not share storage with A or B: C[i][j] is stored while later columns still need row i
  // of A and all of B.
  for (int i = 0; i < filas; ++i)
    for (int j = 0; j < columnas; ++j) {
      float s = 0.0f;
      for (int k = 0; k < interior; ++k) s += A[i][k] * B[k][j];
      C[i][j] = s;
    }
}

namespace {

// Gauss-Jordan with partial pivoting; false when a pivot is zero (or not a
// number) or the inverse does not come out finite.
template <typename T>
bool invertir(T* const* m, int n) {
  // w starts as the identity and receives every row operation done on m; once m is reduced to the
  // identity, w holds the inverse. For rows (0, 2) and (4, 0), the swap and the divisions by 4 and
  // 2 leave w with rows (0, 0.25) and (0.5, 0).
  std::vector<std::vector<T>> w(n, std::vector<T>(n, T(0)));
  for (int i = 0; i < n; ++i) w[i][i] = T(1);
  for (int i = 0; i < n; ++i) {
    int p = i;
    for (int k = i + 1; k < n; ++k)
      if (std::fabs(m[k][i]) > std::fabs(m[p][i])) p = k;
    // The pivot is copied because dividing the row turns m[i][i] into 1 partway through the loop,
    // and the remaining columns still need the old value.
    const T v = m[p][i];
    // The negated comparison also catches a pivot that is not a number. Returning here leaves m
    // partly reduced, so its original contents are lost.
    if (!(std::fabs(v) > T(0)) || !std::isfinite(v)) return false;
    if (p != i) {
      // Rows of m are exchanged value by value, which keeps the caller's row pointers in place;
      // rows of w are local and can be swapped whole.
      for (int j = 0; j < n; ++j) std::swap(m[i][j], m[p][j]);
      std::swap(w[i], w[p]);
    }
    for (int j = 0; j < n; ++j) {
      m[i][j] /= v;
      w[i][j] /= v;
    }
    for (int k = i + 1; k < n; ++k) {
      const T f = m[k][i];
      for (int j = 0; j < n; ++j) {
        m[k][j] -= f * m[i][j];
        w[k][j] -= f * w[i][j];
      }
    }
  }
  // The diagonal is now 1 with zeros below it. Going from the last column back, row c has already
  // been cleared to the right of c, so subtracting it does not refill columns already done.
  for (int c = n - 1; c >= 1; --c)
    for (int r = c - 1; r >= 0; --r) {
      const T f = m[r][c];
      for (int j = 0; j < n; ++j) {
        m[r][j] -= f * m[c][j];
        w[r][j] -= f * w[c][j];
      }
    }
  bool finito = true;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      m[i][j] = w[i][j];
      finito = finito && std::isfinite(w[i][j]);
    }
  return finito;
}

} // namespace

void Global2::invertirMatriz(float* const* m, int n) {
  error(invertir(m, n), "Matriz singular: no se puede invertir");
}

void Global2::invertirMatrizDoble(double* const* m, int n) {
  error(invertir(m, n), "Matriz singular: no se puede invertir");
}

void Global2::resolverSistema(float* const* A, float* b, int n) {
  // A is overwritten with its inverse, so a caller that needs the original matrix must keep a
  // copy.
  invertirMatriz(A, n);
  // The product needs its own vector because every row reads all of b.
  std::vector<float> x(n);
  multiplicarMatrizVector(A, b, x.data(), n, n);
  for (int i = 0; i < n; ++i) b[i] = x[i];
}

// --- Allocation ------------------------------------------------------------

std::vector<float> Global2::crearVectorHorario(int n) {
  try {
    // A negative n counts as zero and gives an empty vector; otherwise the elements start at 0.
    return std::vector<float>(static_cast<std::size_t>(n > 0 ? n : 0));
  } catch (const std::bad_alloc&) {
    error(false, "Sin Memoria");
  }
  return {};
}

// --- Counters --------------------------------------------------------------

int Global2::siguienteContadorA() { return ++contadorA; }
int Global2::siguienteContadorB() { return ++contadorB; }
int Global2::siguienteContadorC() { return ++contadorC; }

// --- Text ------------------------------------------------------------------

void Global2::entrecomillar(std::string& nombre) { nombre = '"' + nombre + '"'; }

void Global2::cambiarExtension(std::string& ruta, const std::string& ext) {
  const std::size_t barra = ruta.find_last_of("/\\");
  const std::size_t punto = ruta.rfind('.');
  // A dot before the last separator belongs to a folder name: "a.b/c" with "log" becomes
  // "a.b/c.log". Here ext is appended whole, without the cut to three characters.
  if (punto == std::string::npos || (barra != std::string::npos && punto < barra)) {
    ruta += '.' + ext;
    return;
  }
  // Only the three characters after the dot: "x.inp2" becomes "x.log2".
  ruta.replace(punto + 1, 3, ext.substr(0, 3));
}

// --- Formula functions -----------------------------------------------------

void Global2::BorrarParser::operator()(mu::Parser* p) const { delete p; }

void Global2::definirFunciones(int n, const std::vector<std::string>& nombres,
                               const std::vector<std::string>& expresionesFunciones,
                               const std::vector<int>& variables,
                               const std::vector<std::vector<std::string>>& nombresVar) {
  numeroFunciones = n;
  // The old parsers hold addresses inside valoresVariables_, so they are destroyed before those
  // slots are replaced.
  funciones.clear();
  // Each input vector must hold at least n entries.
  nombresFunciones.assign(nombres.begin(), nombres.begin() + n);
  expresiones.assign(expresionesFunciones.begin(), expresionesFunciones.begin() + n);
  numeroVariables.assign(variables.begin(), variables.begin() + n);
  nombresVariables.assign(nombresVar.begin(), nombresVar.begin() + n);
  // The outer vector gets its full size before any parser is bound; the slots must not be resized
  // afterwards, since DefineVar keeps their addresses.
  valoresVariables_.assign(n, {});
  for (int i = 0; i < n; ++i) {
    std::unique_ptr<mu::Parser, BorrarParser> parser(new mu::Parser);
    // Each parser reads its arguments X1..Xn from its own slots, which the
    // evaluation fills from the caller's arguments.
    valoresVariables_[i].assign(numeroVariables[i] > 0 ? std::size_t(numeroVariables[i]) : 0, 0.0);
    std::string fallo;
    try {
      // With two variables, X1 reads slot 0 and X2 slot 1. The names in nombresVar are only
      // stored, so expressions must use the X names.
      for (int k = 0; k < numeroVariables[i]; ++k)
        parser->DefineVar("X" + std::to_string(k + 1), &valoresVariables_[i][k]);
      parser->SetExpr(expresiones[i]);
      // Parses the expression without evaluating it; names other than the
      // function's own variables are refused.
      const mu::varmap_type usadas = parser->GetUsedVar();
      const mu::varmap_type definidas = parser->GetVar();
      for (const auto& [variable, _] : usadas)
        if (definidas.find(variable) == definidas.end() && fallo.empty())
          fallo = "variable desconocida " + variable;
    } catch (const mu::Parser::exception_type& e) {
      fallo = e.GetMsg();
    }
    // The failure text is collected first so that error is called outside the try block.
    if (!fallo.empty()) error(false, "Error en la función " + nombresFunciones[i] + ": " + fallo);
    funciones.push_back(std::move(parser));
  }
}

float Global2::evaluarFuncion(int indice, const double* argumentos) {
  if (indice < 0 || indice >= numeroFunciones)
    error(false, "No existe la función número " + std::to_string(indice));
  auto& valores = valoresVariables_[indice];
  // The caller passes no count, so argumentos must hold at least as many values as the function
  // declares variables. The copy has to come before Eval, which reads these slots.
  for (std::size_t k = 0; k < valores.size(); ++k) valores[k] = argumentos[k];
  double r = 0.0;
  std::string fallo;
  try {
    r = funciones[indice]->Eval();
  } catch (const mu::Parser::exception_type& e) {
    fallo = e.GetMsg();
  }
  if (!fallo.empty()) error(false, "Error en la función " + nombresFunciones[indice] + ": " + fallo);
  return float(r);
}

} // namespace motor
