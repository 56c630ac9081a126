#pragma once
// The schedule lists: week, day and annual schedules, one process-wide list
// per list kind:
//   0 "ListaEstandar"  the standard library file's schedules,
//   2 "ListaUsuario"   the user store ("HDiario.bin", "HAnual.bin"; day and
//                      annual schedules only),
//   3 "ListaPrograma"  the open project's schedules.
// Annual schedules carry copies of their week and day parts, so the week and
// day lists are working lists: filled while a file is read, so that the
// annual schedules read after them resolve their parts, then emptied and
// released.  The standard annual list lives to the end of the program; the
// project list is refilled with each project.
//
// Taking a schedule out of a list (quitarHijo) does not delete it; vaciar
// deletes every schedule; liberar empties the list and deletes the
// process-wide list of its kind (pointers to it are no longer valid).
#include "library/bdLibreria.h"

#include <cstdint>
#include <string>
#include <vector>

class HorarioAnual;

// What the three schedule lists share.
class bdHorarios : public bdLibreria {
 public:
  // "ListaEstandar", "ListaUsuario" or "ListaPrograma".
  static const char* nombreLista(std::uint8_t tipo);
  // The text that a refused record leaves in the validation log after its
  // name.
  static constexpr const char* kNoCargado = " no se ha podido cargar.";

  // "Nombre": the list's name.
  void dameAtributoTexto(const std::string& nombre, std::string& valor) override;
  // Takes the schedule out without deleting it.
  void quitarHijo(ObjetoBase* hijo) override;
  // Empties the list and deletes the process-wide list of its kind.
  virtual void liberar() = 0;
  void destruirInstancia() override { liberar(); }
  // The store of the library folder did not read whole in this run (its
  // message was shown, and it is never written over).
  static bool almacenIlegible(const std::string& fichero);

 protected:
  bdHorarios(const std::string& nombre, std::uint8_t tipoLista);
  // Reads every record of the keyword from a reader over a whole file, in
  // file order: each creates a schedule of the type code under the record's
  // name that `leer` reads from the one-record reader; `leer` returns false
  // to refuse it.  A name the list already holds, a record that cannot be
  // found and a refused record leave no schedule, are logged (name +
  // kNoCargado) and the read goes on.  Names in `omitir` are passed over.
  void leerHorarios(LeerBDL* lector, const std::string& palabra, std::uint8_t tipoItem,
                    bool (*leer)(ObjetoBase& item, LeerBDL& registro, int tipoLista),
                    const std::string& omitir = {});
  // The user store: reads one entry per line after the count into new
  // schedules named by `crear`; writes the count and every schedule's line.
  bool leerAlmacen(const std::string& fichero, std::string (*crear)(bdHorarios& lista));
  // False when the store could not be written.
  bool escribirAlmacen(const std::string& fichero);

  std::vector<std::string> nombresLeidos;
};

class bdHorariosSemanales : public bdHorarios {
 public:
  static constexpr std::uint8_t kTipoItem = 34;
  // Kinds 0 and 3; null for any other.
  static bdHorariosSemanales* dameInstancia(std::uint8_t tipo);
  static bdHorariosSemanales* existente(std::uint8_t tipo);
  ~bdHorariosSemanales() override;

  void leerBDL(LeerBDL* lector) override;
  // Every week schedule's record form.
  void escribirBDL(std::ostream& fichero) override;
  void liberar() override;

 private:
  using bdHorarios::bdHorarios;
};

class bdHorariosDiarios : public bdHorarios {
 public:
  static constexpr std::uint8_t kTipoItem = 35;
  static constexpr const char* kAlmacen = "HDiario.bin";
  // Kinds 0, 2 and 3; null for any other.
  static bdHorariosDiarios* dameInstancia(std::uint8_t tipo);
  static bdHorariosDiarios* existente(std::uint8_t tipo);
  static bdHorariosDiarios* dameListaUsuario() { return dameInstancia(kUsuario); }
  ~bdHorariosDiarios() override;

  // Day schedules whose VALUES begin with a repeat mark are refused.
  void leerBDL(LeerBDL* lector) override;
  // Writes nothing: day schedules reach files inside annual schedules.
  void escribirBDL(std::ostream& fichero) override;
  void liberar() override;

  // The user store "HDiario.bin" of the library folder replaces the list's
  // schedules; a store that cannot be opened shows message 0 and leaves the
  // list empty.
  void leerUsuario();
  // Rewrites the store with every schedule of the list; false when it
  // cannot be written.
  bool escribirUsuario();
  // The names that the last store read took in, in store order.
  const std::vector<std::string>& dameNombresLeidos() const { return nombresLeidos; }

 private:
  using bdHorarios::bdHorarios;
};

class bdHorariosAnuales : public bdHorarios {
 public:
  static constexpr std::uint8_t kTipoItem = 33;
  static constexpr const char* kAlmacen = "HAnual.bin";
  // The season schedule that the engine-input writers add themselves: never
  // read into a list.
  static constexpr const char* kEstacion = "SSHA";
  // Kinds 0, 2 and 3; null for any other.
  static bdHorariosAnuales* dameInstancia(std::uint8_t tipo);
  static bdHorariosAnuales* existente(std::uint8_t tipo);
  static bdHorariosAnuales* dameListaUsuario() { return dameInstancia(kUsuario); }
  ~bdHorariosAnuales() override;

  // SCHEDULE-PD records, resolved in the week and day lists of this kind.
  void leerBDL(LeerBDL* lector) override;
  // Every schedule's record set, with its position in the list.
  void escribirBDLProyecto(std::ostream& fichero) override;
  // punta: the peak-load form (24 representative weeks).
  void escribirBDLProyecto(std::ostream& fichero, bool punta);
  void escribirBDLMurvane(std::ostream& fichero) override;
  // The names of the schedules whose "Grupo" is the text.
  void dameNombresPorGrupo(std::vector<std::string>& lista, const std::string& grupo);
  // Copies in the schedules of the other list whose names this list lacks
  // (letter case ignored); the ones it has keep their values.
  void copiarFaltantes(bdHorariosAnuales* otra);
  void anadirFaltantes(bdLibreria* otra) override;
  void liberar() override;

  // The user store "HAnual.bin" (no message when it cannot be opened).
  void leerUsuario();
  // False when the store cannot be written.
  bool escribirUsuario();
  const std::vector<std::string>& dameNombresLeidos() const { return nombresLeidos; }

  HorarioAnual* dameHorario(const std::string& nombre) const;

 private:
  using bdHorarios::bdHorarios;
};
