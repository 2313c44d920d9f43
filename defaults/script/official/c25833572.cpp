// Cannot be Normal Summoned/Set. Must first be Special Summoned (from your hand) by Tributing 1
// thunder lord, 1 wind lord and 1 water lord.
#include "card_script.h"

namespace c25833572 {

// Registers a summon from the hand paid for by releasing one monster per entry in kNames. spcon
// checks that such a trio exists, sptg has the player pick it and stores it on the effect, and
// spop releases it. Both selections share the rule in tributes.
constexpr Passcode id = 25833572;

constexpr Passcode kNames[3] = {CARD_SANGA_OF_THE_THUNDER, CARD_KAZEJIN, CARD_SUIJIN};

static Group pool(Player tp) {
  return Duel::GetReleaseGroup(tp).Filter([](Card c) {
    return c.IsCode({kNames[0], kNames[1], kNames[2]});
  });
}

// Each card of the selection stands for a name of its own.
static bool matches(const Group& selection) {
  // Tries every assignment of names, since one card may answer to several. If the first card has
  // names 0 and 1 and the second only 0, order 0,1,2 fails but 1,0,2 fits. Selections under three
  // cards pass when their names can differ.
  std::vector<Card> cards;
  for (Card c : selection) cards.push_back(c);
  // Must start sorted, or next_permutation would skip orders.
  int order[3] = {0, 1, 2};
  do {
    bool all = true;
    for (std::size_t i = 0; i < cards.size() && all; ++i) all = cards[i].IsCode(kNames[order[i]]);
    if (all) return true;
  } while (std::next_permutation(order, order + 3));
  return false;
}

static Pick tributes(Player tp) {
  GroupCheck check = [tp](const Group& selection) {
    bool matched = matches(selection);
    return Verdict(matched && bool(aux::ChkfMMZ(tp)(selection)), !matched);
  };
  return {.min = 3, .check = check, .hint = HINTMSG_RELEASE, .finish = check, .cancelable = true};
}

static bool spcon(Effect, Card c) {
  if (!c) return true;
  Player tp = c.GetControler();
  Group g = pool(tp);
  for (Passcode name : kNames) {
    if (!g.IsExists([name](Card mc) { return mc.IsCode(name); })) return false;
  }
  // Zero free zones still passes, because the tributes can vacate zones themselves.
  return Duel::GetLocationCount(tp, LOCATION_MZONE) > -3 && aux::CanSelectGroup(g, tributes(tp));
}

static bool sptg(const Call& call) {
  Group chosen = aux::SelectUnselectGroup(call.tp, pool(call.tp), tributes(call.tp));
  if (chosen.empty()) return false;
  call.e.SetLabelObject(chosen);
  return true;
}

static void spop(const Call& call) {
  Group chosen = call.e.GetLabelObject<Group>();
  if (chosen.empty()) return;
  // The group is already held in chosen, so the label can be emptied before the release.
  call.e.ClearLabelObject();
  Duel::Release(chosen, REASON_COST);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  SummonProcedure(c, LOCATION_HAND)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_SANGA_OF_THE_THUNDER, CARD_KAZEJIN, CARD_SUIJIN}};
}

}  // namespace c25833572
