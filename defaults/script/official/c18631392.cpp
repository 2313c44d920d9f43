// Cannot be Special Summoned except from your hand by sending 1 face-up LIGHT Fairy and 1 face-up
// LIGHT Dragon you control to the Graveyard. Once per turn: declare 3 card names, then excavate the
// top 3 cards of your Deck; add those among them with the declared names to your hand, send the
// rest to the Graveyard. This card's ATK and DEF become 1000 times the cards added.
#include "card_script.h"

namespace c18631392 {

constexpr Passcode id = 18631392;

static bool spfilter(Card c) {
  return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsAbleToGraveAsCost() &&
         c.IsRace(RACE_FAIRY | RACE_DRAGON);
}

static bool fairy(Card c) { return c.IsRace(RACE_FAIRY); }
static bool dragon(Card c) { return c.IsRace(RACE_DRAGON); }

static bool each_race(const Call& call) {
  Query mine = Own(call.tp, LOCATION_MZONE).Where(spfilter);
  return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > -2 &&
         Duel::IsExistingMatchingCard(mine.Where(fairy)) &&
         Duel::IsExistingMatchingCard(mine.Where(dragon));
}

// The cards among the top 3 that bear a declared name and can go to the hand.
static Group matching_of(const Group& top, const std::array<Passcode, 3>& declared) {
  return top.Filter([&declared](Card c) {
    return c.IsCode({declared[0], declared[1], declared[2]}) && c.IsAbleToHand();
  });
}

static void excavate(const Call& call, const std::array<Passcode, 3>& declared) {
  if (!Duel::IsPlayerCanDiscardDeck(call.tp, 3)) return;
  Duel::ConfirmDecktop(call.tp, 3);
  Group top = Duel::GetDecktopGroup(call.tp, 3);
  Group matching = matching_of(top, declared);
  Group rest = top - matching;
  if (!matching.empty()) {
    Duel::DisableShuffleCheck();
    step::AddToHand(call.tp, matching);
    Duel::ShuffleHand(call.tp);
  }
  if (!rest.empty()) {
    Duel::DisableShuffleCheck();
    Duel::SendtoGrave(rest, REASON_EFFECT | REASON_EXCAVATE);
  }
  Card c = step::FaceupSelf(call);
  if (!c) return;
  int value = 1000 * static_cast<int>(matching.size());
  for (Code code : {EFFECT_SET_ATTACK_FINAL, EFFECT_SET_DEFENSE_FINAL}) {
    SingleEffect(c, code)
        .SetValue(value)
        .SetReset(RESET_EVENT | RESETS_STANDARD_DISABLE)
        .Register();
  }
}

static std::vector<std::int64_t> declarable() { return {TYPE_EXTRA, OPCODE_ISTYPE, OPCODE_NOT}; }

static bool anctg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsPlayerCanDiscardDeck(call.tp, 3) &&
           Duel::GetDecktopGroup(call.tp, 3).IsExists(&Card::IsAbleToHand) &&
           Duel::CanAnnounceCard(declarable());
  }
  Module& module = *Duel::GetMetatable(id);
  module.announce_filter = declarable();
  std::array<Passcode, 3> declared{};
  for (Passcode& code : declared) {
    Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_CODE);
    code = Duel::AnnounceCard(call.tp, module.announce_filter);
  }
  call.e.SetOperation([declared](const Call& resolving) { excavate(resolving, declared); });
  Group top = Duel::GetDecktopGroup(call.tp, 3);
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetOperationInfo(CATEGORY_DECKDES, TheCards(top - matching_of(top, declared)));
  Duel::SetOperationInfo(CATEGORY_ATKCHANGE, TheCards(call.Handler()));
  return true;
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.AddCannotBeSpecialSummoned();

  Price pair =
      price::ToGrave(Yours(LOCATION_MZONE, spfilter),
                     {.min = 2, .check = price::OneOfEach(fairy, dragon), .cancelable = false});
  PaidProcedure(c, LOCATION_HAND, pair.If(each_race)).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_DECKDES | CATEGORY_ATKCHANGE)
      .SetCountLimit(1)
      .SetTarget(anctg)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18631392
