// Ritual Summon 1 Vendread monster from your hand by Special Summoning face-down Vendread cards
// with different names from among your banished cards, whose total Levels exactly equal its Level,
// and Tributing them.
#include "families/vendread.h"

namespace c2266498 {

constexpr Passcode id = 2266498;

static bool is_material(Card c, const Call& call) {
  return c.IsFaceup() && c.IsLocation(LOCATION_REMOVED) && vendread::Is(c) &&
         Duel::IsPlayerCanRelease(call.tp, c) &&
         c.IsCanBeSpecialSummoned(call.e, call.tp, vendread::kFacedown);
}

static void ritual_step(const Call& call, const Group& materials, Card monster) {
  Duel::ConfirmCards(call.Opponent(), monster);
  if (materials.empty()) return;
  if (Duel::SpecialSummon(materials, call.tp, vendread::kFacedown) != materials.size()) return;
  Group summoned = Duel::GetOperatedGroup();
  Duel::ConfirmCards(call.Opponent(), summoned);
  monster.SetMaterial(summoned);
  Duel::Release(summoned, REASON_EFFECT | REASON_RITUAL | REASON_MATERIAL);
  Duel::BreakEffect();
  if (Duel::SpecialSummon(monster, call.tp,
                          {.type = SUMMON_TYPE_RITUAL, .ignore_revive_limit = true}) > 0) {
    monster.CompleteProcedure();
  }
}

static Ritual::Options options() {
  return {
      .lvtype = RITPROC_EQUAL,
      .filter = [](Card c) { return vendread::Is(c) && !c.IsPublic(); },
      .matfilter = is_material,
      .extrafil =
          [](const Call& call) {
            return Duel::GetMatchingGroup(Own(call.tp, LOCATION_REMOVED).Where([call](Card c) {
              return is_material(c, call);
            }));
          },
      // Of a card, the check reads only its name.
      .forcedselection = Ritual::Reading(&Card::GetCode,
                                         [](const Call& call, const Group& chosen, Card) {
                                           // A name that repeats, or one material too many, stays
                                           // so as cards are added.
                                           bool usable = chosen.GetClassCount(&Card::GetCode) ==
                                                             chosen.size() &&
                                                         chosen.size() <= call.e.GetLabel();
                                           return Verdict(usable, !usable);
                                         }),
      .most = [](const Call& call) { return call.e.GetLabel(); },
      .customoperation = ritual_step,
  };
}

// How many materials the summon may take: one for each free Main Monster Zone.
static int bound(Player tp) {
  if (!Duel::IsPlayerCanSpecialSummonCount(tp, 2)) return 0;
  int zones = Duel::GetLocationCount(tp, LOCATION_MZONE);
  return zones > 1 && step::IsOneAtATime(tp) ? 1 : zones;
}

static void initial_effect(Card c) {
  Effect activation = Ritual::CreateProc(c, options())
                          .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_RELEASE | CATEGORY_SET);
  Callback target = activation.GetTarget(), operation = activation.GetOperation();
  activation
      .SetTarget([target](const Call& call) {
        call.e.SetLabel(bound(call.tp));
        bool result = static_cast<bool>(target(call));
        call.e.SetLabel(0);
        return result;
      })
      .SetOperation([operation](const Call& call) {
        call.e.SetLabel(bound(call.tp));
        operation(call);
        call.e.SetLabel(0);
      })
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_VENDREAD}};
}

}  // namespace c2266498
