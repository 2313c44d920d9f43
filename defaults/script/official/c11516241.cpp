// 2+ Warrior monsters. While Link Summoned, this card is unaffected by other cards' effects. It
// gains 200 ATK for each Link Rating of the other Link monsters you control. Once per turn: you can
// Tribute 1 Gouki Link monster, then target cards on the field, up to its Link Rating; destroy
// them.
#include "families/gouki.h"

namespace c11516241 {

// Protects the card by a condition on how it was summoned, computes its attack from the
// controller's other Link monsters, and destroys targets after a tribute. The tribute is paid
// inside destg rather than in a separate cost step, because the tributed monster's rating caps the
// number of targets. DestroyTargets then resolves on what destg selected.
constexpr Passcode id = 11516241;

// Compares the owner of the incoming effect with this card, so effects this card owns still apply
// to it.
static bool immune(Effect e, Effect re) { return re.GetOwner() != e.GetHandler(); }

// Link ratings of 2 and 3 beside this card give 200 * 5 = 1000.
static int atkval(Effect, Card c) {
  int links = 0;
  for (Card link : Duel::GetMatchingGroup(Own(c.GetControler(), LOCATION_MZONE)
                                              .Where([](Card m) { return m.IsType(TYPE_LINK); })
                                              .Except(c))) {
    links += link.GetLink();
  }
  return 200 * links;
}

// A tribute is legal only if a targetable card remains once the tributed monster and the cards
// equipped to it are gone. With three targetable cards, of which one is the tribute and one its
// equip, taken is 2 and 3 > 2 passes; without the third card, 2 > 2 fails.
static TributeOptions tributes(const Group& targets) {
  return {.filter = [](Card c) { return gouki::Is(c) && c.IsType(TYPE_LINK); },
          .check =
              [targets](const Group& g) {
                int taken = 0;
                for (Card c : targets) {
                  if (g.IsContains(c)) ++taken;
                }
                for (Card member : g) {
                  for (Card equip : member.GetEquipGroup()) {
                    if (targets.IsContains(equip)) ++taken;
                  }
                }
                return static_cast<int>(targets.size()) > taken;
              }};
}

static bool destg(const Call& call) {
  if (call.chkc) return false;
  Effect e = call.e;
  Group targetable = Duel::GetMatchingGroup(
      Both(LOCATION_ONFIELD).Where([e](Card c) { return c.IsCanBeEffectTarget(e); }));
  if (call.IsProbe()) {
    if (!Cost::UseMark(call)) return false;
    return Duel::CheckReleaseGroupCost(call.tp, tributes(targetable));
  }
  Group paid = step::Found(Duel::SelectReleaseGroupCost(call.tp, tributes(targetable)));
  // The rating is read before the release, while the monster is still on the field.
  int rating = paid.GetFirst().GetLink();
  Duel::Release(paid, REASON_COST);
  Group targets = step::Target(call.tp, HINTMSG_DESTROY, Both(LOCATION_ONFIELD), 1, rating);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(targets, call.tp));
  return true;
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfRace(RACE_WARRIOR), .min = 2});

  SingleEffect(c, EFFECT_IMMUNE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetCondition([](Effect e) { return e.GetHandler().IsLinkSummoned(); })
      .SetValue(immune)
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();

  Ignition(c, LOCATION_MZONE)
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::Mark)
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GOUKI}}; }

}  // namespace c11516241
