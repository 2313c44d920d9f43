// Target 1 face-up of the two named Spellcasters in your Monster Zone or Graveyard: shuffle it into
// the Deck, and Fusion Summon 1 Fusion monster that lists it as material, using it alone; banish
// that monster during the End Phase of the next turn. You can activate only 1 card with this name
// per turn.
#include "card_script.h"

namespace c22283204 {

// Fuses with a single targeted monster, which goes back to the Deck as the whole material. The
// same search for Fusion monsters runs twice: while targeting, so that only a material with a
// possible result can be chosen, and again on resolution, against the state at that time. A
// successful summon then schedules the monster's banishment.
constexpr Passcode id = 22283204;
constexpr Passcode kAlsoListed = 1784686;
constexpr SummonOptions kFusionSummon = {.type = SUMMON_TYPE_FUSION};

static Query fusions(const Call& call, Card material) {
  Player tp = call.tp;
  return Own(call.tp, LOCATION_EXTRA)
      .Where([tp, material](Card c) {
        // Counts zones with the material taken as gone, so a material on the field can make room
        // for the monster it becomes.
        if (Duel::GetLocationCountFromEx(tp, material, c) <= 0) return false;
        Group must = aux::GetMustBeMaterialGroup(tp, REASON_FUSION, c);
        // Only one material is used, so a forced material is acceptable only if it is this very
        // card; two forced materials rule the Fusion monster out.
        if (!must.empty() && !(must.size() == 1 && must.IsContains(material))) return false;
        return c.IsType(TYPE_FUSION) && c.ListsCodeAsMaterial(material.GetCode());
      })
      .Where(step::Summonable(call, kFusionSummon));
}

static Query materials(const Call& call) {
  Player tp = call.tp;
  return Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where([call, tp](Card c) {
    return c.IsControler(tp) && c.IsFaceup() &&
           c.IsCode({CARD_DARK_MAGICIAN, CARD_DARK_MAGICIAN_GIRL}) && c.IsCanBeFusionMaterial() &&
           c.IsAbleToDeck() && Duel::IsExistingMatchingCard(fusions(call, c));
  });
}

static bool target(const Call& call) {
  if (call.chkc) return materials(call).Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(materials(call));
  Group tc = step::Target(call.tp, HINTMSG_FMATERIAL, materials(call));
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(tc, call.tp));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
  return true;
}

static void rmop(const Group& cards, const Call&) {
  Duel::Remove(cards, POS_FACEUP, REASON_EFFECT);
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  // These checks come before anything moves, so a target that has become unusable stays where it
  // is.
  if (!tc || !tc.IsCanBeFusionMaterial() || tc.IsImmuneToEffect(call.e)) return;
  Card fusion = step::SelectOne(call.tp, HINTMSG_SPSUMMON, fusions(call, tc));
  if (!fusion) return;
  // Targeting required a face-up card, but it may have been turned face-down since; the opponent
  // sees it before it vanishes into the Deck.
  if (tc.IsFacedown()) Duel::ConfirmCards(call.Opponent(), tc);
  fusion.SetMaterial(Group::FromCards({tc}));
  Duel::SendtoDeck(tc, SEQ_DECKSHUFFLE, REASON_EFFECT | REASON_MATERIAL | REASON_FUSION);
  Duel::BreakEffect();
  if (Duel::SpecialSummon(fusion, call.tp, kFusionSummon) == 0) return;
  fusion.CompleteProcedure();
  // Taken at resolution as the base for the delay. If this resolves on turn 5, the banishment is
  // due in the End Phase of turn 6, and the reset count of 2 lets it outlast turn 5's End Phase.
  int turn = Duel::GetTurnCount();
  aux::DelayedOperation(fusion, call,
                        {.phase = PHASE_END,
                         .flag = id,
                         .operation = rmop,
                         .condition = aux::InNextTurn(turn),
                         .reset_count = 2,
                         .hint = aux::Stringid(id, 1)});
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK | CATEGORY_SPECIAL_SUMMON | CATEGORY_FUSION_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_DARK_MAGICIAN, CARD_DARK_MAGICIAN_GIRL, kAlsoListed}};
}

}  // namespace c22283204
