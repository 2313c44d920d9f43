/*
 * Sets up the Xyz Summon of a monster from a description of its materials, and carries out such a
 * summon for an effect that puts it on top of one card. Each procedure hands gathering three
 * steps: one asks whether materials can be gathered, one lets them be chosen, one attaches them.
 * The first two build the same pool and Pick, so a change to what counts as material belongs in
 * Monsters, Pool or Rule, where both see it.
 */
#include "xyz_summon.h"

#include "gathering.h"

namespace {

using gathering::Attempt;

// Level 0 skips the Level test. A card on the field must be controlled by the player, while one
// elsewhere passes whoever controls it.
Group Monsters(const Attempt& attempt, const MaterialFilter& filter, int level) {
  const AsMaterial& as = attempt.as;
  std::vector<Card> monsters;
  attempt.ForEachCandidate([&](Card c) {
    if ((level == 0 || c.IsXyzLevel(as.summoned, level)) && c.IsMonster() &&
        (!c.IsOnField() || c.IsControler(as.player)) && filter(c, as) &&
        c.IsCanBeXyzMaterial(as.summoned, as.player)) {
      monsters.push_back(c);
    }
  });
  return Group(std::move(monsters));
}

// An Equip Card with leave to be material needs no Level and passes no filter.
Group Pool(const Attempt& attempt, const Xyz::Materials& wanted) {
  Group pool = Monsters(attempt, wanted.filter, wanted.level);
  auto add_equips = [&](const auto& cards) {
    for (Card c : cards) {
      if (c.GetEquipTarget() && gathering::Permits(c, EFFECT_EQUIP_SPELL_XYZ_MAT, attempt.as)) {
        pool.AddCard(c);
      }
    }
  };
  // A pool given in the options replaces the usual search, so equips then come from its candidates
  // instead of the player's own Spell & Trap Zone.
  if (attempt.options.pool) {
    add_equips(attempt.Candidates());
  } else {
    add_equips(gathering::ListIn(attempt.as.player, LOCATION_SZONE, LOCATION_NONE, false));
  }
  return pool;
}

Pick Rule(const Attempt& attempt, const Xyz::Materials& wanted) {
  auto check = [&](const Group& materials) {
    return materials.size() >= wanted.count && wanted.check(materials, attempt.as);
  };
  // Count 2 with max 0 asks for exactly 2 materials; count 2 with max 5 takes 2 to 5. The check
  // refers to attempt and wanted without copying them, so the Pick must not outlive either.
  return {.min = wanted.count,
          .max = wanted.max == 0 ? wanted.count : wanted.max,
          .check = check,
          .hint = HINTMSG_XMATERIAL};
}

Pick OneMonster() {
  return {.max = 1, .check = [](const Group&) { return true; }, .hint = HINTMSG_XMATERIAL};
}

Call CostCall(const Attempt& attempt) {
  return {.e = attempt.procedure, .tp = attempt.as.player, .c = attempt.as.summoned};
}

void AddAlternative(Card c, const MaterialFilter& filter, StringId description, Callback cost) {
  auto is_possible = [=](const Attempt& attempt) {
    return attempt.CanGather(Monsters(attempt, filter, 0), OneMonster()) &&
           (!cost || cost(CostCall(attempt).AsProbe()));
  };
  auto choose = [=](const Attempt& attempt) {
    Group base = attempt.Gather(Monsters(attempt, filter, 0), OneMonster());
    // The cost is paid only once a base is chosen, so backing out of the choice costs nothing. A
    // cost that answers false yields the empty group, as if no base had been chosen.
    return base.empty() || !cost || cost(CostCall(attempt)) ? base : Group();
  };
  auto use = [](Card xyz, const Group& base) { Duel::Overlay(xyz, base); };
  gathering::AddProcedure(c, REASON_XYZ, {is_possible, choose, use}).SetDescription(description);
}

}  // namespace

// The steps keep their own copy of the materials, so the caller's may be a temporary. Only the
// main procedure is returned, not the alternative's.
Effect Xyz::AddProcedure(Card c, const Materials& materials) {
  auto is_possible = [materials](const Attempt& attempt) {
    return attempt.CanGather(Pool(attempt, materials), Rule(attempt, materials));
  };
  auto choose = [materials](const Attempt& attempt) {
    return attempt.Gather(Pool(attempt, materials), Rule(attempt, materials));
  };
  auto use = [](Card xyz, const Group& cards) {
    Duel::Overlay(xyz, cards, /*their_materials_to_grave=*/true);
  };
  Effect procedure = gathering::AddProcedure(c, REASON_XYZ, {is_possible, choose, use});
  if (materials.alternative) {
    AddAlternative(c, materials.alternative, materials.description, materials.cost);
  }
  return procedure;
}

bool Xyz::ProcCancellable() { return Duel::IsSummonCancelable(); }

bool Card::IsCanBeXyzMaterial() const { return IsCanBeXyzMaterial({}); }

bool Card::IsCanBeXyzMaterial(Card xyz, Player player, Reason reason) const {
  if (*this == xyz || IsType(TYPE_TOKEN)) return false;
  // Use by an effect skips the prohibitions below, but not the refusal of tokens and of the
  // monster itself.
  if (reason & REASON_EFFECT) return true;
  return material::IsAllowed(*this, EFFECT_CANNOT_BE_XYZ_MATERIAL,
                             gathering::As(xyz, REASON_XYZ, player));
}

bool Card::IsXyzSummonable() const { return CanUseProcedure(SUMMON_TYPE_XYZ); }

bool Card::IsXyzSummonable(const MaterialOptions& options) const {
  return CanUseProcedure(SUMMON_TYPE_XYZ, options);
}

void Duel::XyzSummon(Player player, Card xyz, const MaterialOptions& options) {
  ProcedureSummon(player, xyz, SUMMON_TYPE_XYZ, WhileInPlace(options));
}

bool Xyz::MayBeSoleMaterial(Player player, Card material) {
  Group must = aux::GetMustBeMaterialGroup(player, REASON_XYZ);
  // Two required cards fail even if the material is one of them, since the other would be left
  // out.
  return must.empty() || (must.size() == 1 && must.IsContains(material));
}

bool Xyz::CanSummonOnTop(const Call& call, Card material, Card xyz) {
  return Duel::GetLocationCountFromEx(call.tp, material, xyz) > 0 &&
         material.IsCanBeXyzMaterial(xyz, call.tp) &&
         xyz.IsCanBeSpecialSummoned(call.e, call.tp, {.type = SUMMON_TYPE_XYZ});
}

bool Xyz::SummonOnTop(const Call& call, Card material, Card xyz, bool pause) {
  xyz.SetMaterial(material);
  Duel::Overlay(xyz, material);
  if (pause) Duel::BreakEffect();
  // By now the material is attached, so false does not mean that nothing has changed.
  if (Duel::SpecialSummon(xyz, call.tp, {.type = SUMMON_TYPE_XYZ}) == 0) return false;
  xyz.CompleteProcedure();
  return true;
}
