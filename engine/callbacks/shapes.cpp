#include "shapes.h"

#include <array>
#include <string>

#include "effects.h"

namespace engine {
namespace {

// One letter for each parameter: * Call, E Effect, C Card, G Group, P Player, R Reason,
// S SummonType, O Position, N a number or another constant, X another type.
struct Shapes {
  const char* value = "EC";
  const char* target = "EC";
  const char* condition = "E";
  const char* cost = "";
  const char* operation = "*";
};

struct Row {
  std::initializer_list<EffectCode> codes;
  Shapes shapes;
};

constexpr std::size_t kEngineCodes = 256;

// The shapes of the engine's own codes whose callbacks take other parameters than the usual ones.
const Row kRows[] = {
    // Properties
    {{EFFECT_XYZ_LEVEL}, {.value = "ECC"}},
    {{EFFECT_ADD_CODE, EFFECT_CHANGE_CODE, EFFECT_ADD_SETCODE, EFFECT_ADD_TYPE, EFFECT_CHANGE_TYPE,
      EFFECT_REMOVE_TYPE, EFFECT_ADD_ATTRIBUTE, EFFECT_CHANGE_ATTRIBUTE, EFFECT_REMOVE_ATTRIBUTE,
      EFFECT_CHANGE_RACE, EFFECT_REMOVE_RACE},
     {.operation = "CSP"}},
    {{EFFECT_CHANGE_ENVIRONMENT}, {.value = "E"}},

    // Moves and Life Points
    {{EFFECT_INDESTRUCTABLE_EFFECT, EFFECT_UNRELEASABLE_EFFECT}, {.value = "EEPC"}},
    {{EFFECT_INDESTRUCTABLE_COUNT, EFFECT_DESTROY_SUBSTITUTE}, {.value = "EERP"}},
    {{EFFECT_CANNOT_REMOVE, EFFECT_CANNOT_TO_HAND, EFFECT_CANNOT_TO_GRAVE}, {.target = "ECPRE"}},
    {{EFFECT_CANNOT_RELEASE}, {.target = "ECP"}},
    {{EFFECT_CHANGE_DAMAGE, EFFECT_NO_EFFECT_DAMAGE, EFFECT_REFLECT_DAMAGE}, {.value = "EENRPC"}},
    {{EFFECT_REVERSE_DAMAGE}, {.value = "EERPC"}},
    {{EFFECT_REVERSE_RECOVER}, {.value = "ERP"}},
    {{EFFECT_LPCOST_CHANGE}, {.value = "EEPN"}},

    // The field
    {{EFFECT_DISABLE_FIELD}, {.value = "EP", .operation = "EP"}},
    {{EFFECT_MAX_MZONE, EFFECT_MAX_SZONE, EFFECT_FORCE_MZONE}, {.value = "EPPN"}},
    {{EFFECT_CANNOT_SSET, EFFECT_CANNOT_TURN_SET}, {.target = "ECP"}},

    // Chains
    {{EFFECT_COST_REPLACE}, {.value = "E*", .operation = "E*"}},
    {{EFFECT_IMMUNE_EFFECT}, {.value = "EEC"}},
    {{EFFECT_CANNOT_BE_EFFECT_TARGET, EFFECT_CANNOT_ACTIVATE}, {.value = "EEP"}},
    {{EFFECT_CANNOT_INACTIVATE, EFFECT_CANNOT_DISEFFECT}, {.value = "EN"}},
    {{EFFECT_ACTIVATE_COST}, {.target = "EEP", .cost = "EEP"}},

    // Summons
    {{EFFECT_SPSUMMON_CONDITION}, {.value = "EEPSOP"}},
    {{EFFECT_CANNOT_SPECIAL_SUMMON, EFFECT_CANNOT_SUMMON, EFFECT_CANNOT_MSET,
      EFFECT_CANNOT_FLIP_SUMMON, EFFECT_FORCE_SPSUMMON_POSITION},
     {.target = "ECPSOPE"}},
    {{EFFECT_SPSUMMON_PROC, EFFECT_SPSUMMON_PROC_GROUP}, {.target = "*", .condition = "ECX"}},
    // The target of a single effect selects, that of a field effect says whom it serves.
    {{EFFECT_SUMMON_PROC, EFFECT_SET_PROC, EFFECT_LIMIT_SUMMON_PROC, EFFECT_LIMIT_SET_PROC},
     {.target = nullptr, .condition = "ECNX"}},
    {{EFFECT_SUMMON_COST, EFFECT_SPSUMMON_COST}, {.cost = "ECPS"}},
    {{EFFECT_MATERIAL_CHECK}, {.operation = "EC"}},
    {{EFFECT_LEFT_SPSUMMON_COUNT}, {.value = "EEP"}},
    {{EFFECT_SET_SUMMON_COUNT_LIMIT}, {.value = "E"}},

    // Battle and turns
    {{EFFECT_ATTACK_COST}, {.cost = "ECP"}},
    {{EFFECT_CHANGE_BATTLE_DAMAGE}, {.value = "EP"}},
    {{EFFECT_EXTRA_ATTACK, EFFECT_EXTRA_ATTACK_MONSTER, EFFECT_DEFENSE_ATTACK, EFFECT_PIERCE,
      EFFECT_DRAW_COUNT, EFFECT_HAND_LIMIT, EFFECT_SKIP_BP},
     {.value = "E"}},

    // Synchro, Xyz and Link materials
    {{EFFECT_CANNOT_BE_MATERIAL, EFFECT_CANNOT_BE_SYNCHRO_MATERIAL, EFFECT_CANNOT_BE_XYZ_MATERIAL,
      EFFECT_CANNOT_BE_LINK_MATERIAL},
     {.value = "ECSP"}},
    {{EFFECT_NONTUNER, EFFECT_SYNCHRO_MATERIAL, EFFECT_EQUIP_SPELL_XYZ_MAT}, {.value = "ECP"}},
    {{EFFECT_HAND_SYNCHRO, EFFECT_SYNCHRO_MAT_FROM_HAND}, {.value = "ECC"}},
    {{EFFECT_SYNCHRO_MATERIAL_CUSTOM}, {.operation = "EGCP"}},
    {{EFFECT_EXTRA_MATERIAL}, {.value = "EX", .operation = "EGGC"}},

    // Fusion and Ritual materials
    {{EFFECT_FUSION_SUBSTITUTE}, {.value = "EC"}},
    {{EFFECT_CANNOT_BE_FUSION_MATERIAL}, {.value = "ECSP"}},
    {{EFFECT_EXTRA_FUSION_MATERIAL}, {.operation = "*GC"}},
    {{EFFECT_EXTRA_RITUAL_MATERIAL}, {.operation = "EGC"}},
};

std::array<Shapes, kEngineCodes> MakeTable() {
  std::array<Shapes, kEngineCodes> table;
  for (const Row& row : kRows) {
    for (EffectCode code : row.codes) table.at(code) = row.shapes;
  }
  return table;
}

// Null for a code that scripts define among themselves, whose shapes are checked at each call.
const Shapes* ShapesOf(Effect effect) {
  static const std::array<Shapes, kEngineCodes> table = MakeTable();
  static constexpr Shapes kActing = {nullptr, "*", "*", "*", "*"};
  if (effect->type & EFFECT_TYPE_ACTIONS) return &kActing;
  auto code = static_cast<std::size_t>(effect->code.value);
  return code < kEngineCodes ? &table[code] : nullptr;
}

// Whether a callback whose parameters are `taken` can be called with `offered`, as
// Callback::Accepts answers it, letter by letter: this runs for every callback registered.
bool Takes(const char* offered, const char* taken) {
  if (taken[0] == 'E' && taken[1] == '\0' && offered[0] == '*') return true;
  for (; *taken != '\0'; ++taken, ++offered) {
    if (*taken != *offered) return false;
  }
  return true;
}

[[noreturn, gnu::noinline]] void Refuse(const char* role, const Callback& callback,
                                        const char* shape) {
  if (!Takes(shape, callback.shape())) {
    throw ScriptError(std::string("this effect's ") + role + " is called with " +
                          DescribeShape(shape) + ", not " + DescribeShape(callback.shape()),
                      callback.where());
  }
  throw ScriptError(std::string("this effect's ") + role + " must answer", callback.where());
}

// Run for every callback registered, it leaves the message to Refuse so as to stay small.
void Check(const char* role, const Callback& callback, const char* shape, bool must_answer) {
  if (!shape || !callback.IsFunction()) return;
  if (!Takes(shape, callback.shape()) || (must_answer && !callback.Answers())) {
    Refuse(role, callback, shape);
  }
}

}  // namespace

void CheckShapes(Effect effect) {
  const Shapes* shapes = ShapesOf(effect);
  if (!shapes) return;
  Check("condition", effect->condition, shapes->condition, true);
  Check("cost", effect->cost, shapes->cost, true);
  Check("target", effect->target, shapes->target, true);
  Check("operation", effect->operation, shapes->operation, false);
  Check("value", effect->value, shapes->value, false);
}

}  // namespace engine
