#pragma once
// The project's groups of spaces (peak-load edition) as the project keeps
// them: each group's name, how its members' peaks combine and its members
// by floor and space name, with its SPC-UNION record.  The results make a
// group result of each (results/groups/UnionResEspacio.h derives from the
// record): its members linked to the space results, its area and peaks.
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class LeerBDL;

class GrupoEspacios {
 public:
  // How the members' peaks combine.
  static constexpr int kSumaDeMaximos = 0;
  static constexpr int kMaximoDeLaSuma = 1;

  virtual ~GrupoEspacios() = default;

  // The SPC-UNION record (UTF-8, LF; the caller writes the file).
  void escribirBDL(std::ostream& salida) const;
  // Type and members' names (and floors) of the record's block; the caller
  // has set the name.
  void leerBDL(const LeerBDL& bloque);

  std::string nombre;
  std::vector<std::string> nombresMiembros;
  // The floor of each member name; empty for a name read without one.
  std::vector<std::string> plantasMiembros;
  int tipoUnion = kSumaDeMaximos;
};

// The groups, owned in the order of the project file and of the results
// tree's "Agrupaciones" node.  They live until the user deletes them or the
// project is emptied.
class GruposEspacios {
 public:
  GrupoEspacios* anadir(std::unique_ptr<GrupoEspacios> grupo);
  // Puts `nuevo` in the place of `grupo`, which goes; null when `grupo` is
  // not one of the list's.
  GrupoEspacios* reemplazar(const GrupoEspacios* grupo, std::unique_ptr<GrupoEspacios> nuevo);
  // Destroys the group.
  void eliminar(const GrupoEspacios* grupo);
  void vaciar();

  const std::vector<std::unique_ptr<GrupoEspacios>>& grupos() const { return grupos_; }
  // The group of that name, or null.
  GrupoEspacios* buscar(const std::string& nombre) const;

  // The project file's section: every group's SPC-UNION record.
  void escribirBDL(std::ostream& salida) const;
  // Every SPC-UNION record of the project text, in file order, as a new
  // group; stops at a name whose record can't be taken out.
  void leerBDL(LeerBDL& lector);

 private:
  std::vector<std::unique_ptr<GrupoEspacios>> grupos_;
};
