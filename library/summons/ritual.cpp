/*
 * Builds the effects that Ritual Summon, from a target function and an operation that share one
 * set of options. Both pair the monsters from Summonable() with a Pool of possible Tributes, and a
 * Tributes object decides for each monster whether they suffice. The target's probe stops at that
 * answer. Perform() asks again at resolution, then has the player choose the monster and its
 * Tributes, charges the grants, and pays and summons in that order.
 */
#include "ritual.h"

#include "makers.h"
#include "ritual_tributes.h"
#include "steps.h"

namespace Ritual {
namespace {

constexpr SummonOptions kRitualSummon = {.type = SUMMON_TYPE_RITUAL, .ignore_revive_limit = true};

// The printed type counts, since a monster in a Pendulum Zone is a Spell there.
Group Summonable(const Call& call, const Options& options) {
  Location places = options.location;
  // In such a duel the hand brings the Extra Deck with it; options that name other places only are
  // not widened.
  if (Duel::IsDuelType(DUEL_EXTRA_DECK_RITUAL) && (places & LOCATION_HAND)) {
    places |= LOCATION_EXTRA;
  }
  return Duel::GetMatchingGroup(Own(call.tp, places).Where([&](Card card) {
    return card.IsMonsterCard() && card.IsOriginalType(TYPE_RITUAL) &&
           (options.self || card != call.Handler()) && options.filter(card, call) &&
           card.IsCanBeSpecialSummoned(call.e, call.tp, kRitualSummon);
  }));
}

Filter HasTributes(const Call& call, const Options& options, const Pool& pool) {
  // Refers to the call, the options and the pool, so the filter must be used while all three
  // exist. In Target() the pool is a temporary that lasts for the whole return expression.
  return [&](Card monster) { return Tributes(call, options, pool, monster).IsPossible(); };
}

void TributeAndSummon(const Call& call, const Options& options, const Group& materials,
                      Card monster) {
  monster.SetMaterial(materials);
  if (options.extraop) {
    // The step gets a copy, so `stage2` still receives the full selection whatever `extraop` does
    // to its group.
    options.extraop(call, materials.Clone(), monster);
  } else {
    Duel::ReleaseRitualMaterial(materials);
  }
  Duel::BreakEffect();
  bool arrived = Duel::SpecialSummonStep(monster, call.tp, kRitualSummon);
  if (arrived) monster.CompleteProcedure();
  Duel::SpecialSummonComplete();
  if (arrived && options.stage2) options.stage2(call, materials, monster);
}

void Perform(const Call& call, const Options& options) {
  // One pool serves for all the monsters; what depends on the monster is sorted out in Tributes.
  Pool pool(call, options);
  Group monsters = Summonable(call, options).Match(HasTributes(call, options, pool));
  if (monsters.empty()) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, monsters);
  Tributes tributes(call, options, pool, monster);
  Group materials = tributes.Select();
  if (materials.empty()) return;
  // Stands before the branch, so that a `customoperation` charges the grants as well.
  tributes.UseGrants(materials);
  if (options.customoperation) return options.customoperation(call, materials, monster);
  TributeAndSummon(call, options, materials, monster);
}

}  // namespace

std::function<bool(const Call&)> Target(const Options& options) {
  return [options](const Call& call) {
    if (call.IsProbe()) {
      Group monsters = Summonable(call, options);
      // The test for an empty group comes first and spares building the pool when there is no
      // monster to summon.
      return !monsters.empty() && monsters.IsExists(HasTributes(call, options, {call, options}));
    }
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, options.location));
    if (options.extratg) options.extratg(call);
    return true;
  };
}

std::function<void(const Call&)> Operation(const Options& options) {
  return [options](const Call& call) { Perform(call, options); };
}

Action Summon(const Options& options) {
  return {.category = CATEGORY_SPECIAL_SUMMON,
          .target = Target(options),
          .operation = Operation(options)};
}

Effect CreateProc(Card c, const Options& options) { return Activation(c).Does(Summon(options)); }

Effect AddProcEqual(Card c, Options options) {
  // Overrides whatever rule the caller set; the options are taken by value, so the caller's stay
  // as they were.
  options.lvtype = RITPROC_EQUAL;
  return CreateProc(c, options).Register();
}

Effect AddProcGreater(Card c, Options options) {
  options.lvtype = RITPROC_GREATER;
  return CreateProc(c, options).Register();
}

Effect AddProcGreaterCode(Card c, int lv, Passcode monster) {
  auto is_named = [monster](Card card) { return card.IsCode(monster); };
  // An `lv` of 0 leaves the total to the monster's own Level.
  return AddProcGreater(c, {.filter = is_named, .lv = lv});
}

}  // namespace Ritual
