// Send all face-up Chrysalis monsters you control to the Graveyard; Special Summon 1 Neo-Spacian
// monster from your hand or Deck that one of them mentions.
#include "card_script.h"

namespace c16616620 {

// Activation and resolution run the same two searches on different groups: target asks what the
// monsters still on the field would allow, activate what those that reached the Graveyard allow.
// Nothing is stored between the two, so the field is read again at resolution and the choice may
// have changed.
constexpr Passcode id = 16616620;

static Group chrysalises(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_CHRYSALIS);
  }));
}

// The caller decides whose lists count through named_by; one member listing the candidate's code
// is enough.
static Query candidates(const Call& call, const Group& named_by) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK)
      .Where([named_by, summonable = step::Summonable(call)](Card c) {
        return c.IsSetCard(SET_NEO_SPACIAN) && summonable(c) &&
               named_by.IsExists([code = c.GetCode()](Card x) { return x.ListsCode(code); });
      });
}

static bool target(const Call& call) {
  Group g = chrysalises(call.tp);
  if (call.IsProbe()) {
    // One Chrysalis that cannot be sent blocks activation. Passing g counts zones as if those
    // monsters had left, so a full field can still qualify.
    return !g.empty() && g.FilterCount(&Card::IsAbleToGrave) == static_cast<int>(g.size()) &&
           Duel::GetMZoneCount(call.tp, g) > 0 && Duel::IsExistingMatchingCard(candidates(call, g));
  }
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, TheCards(g, call.tp));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  // Room is checked after the send, when the vacated zones are open.
  if (Duel::SendtoGrave(chrysalises(call.tp), REASON_EFFECT) == 0 || !step::HasRoom(call.tp)) {
    return;
  }
  // A monster redirected elsewhere, such as banished, names nothing.
  Group sent = Duel::GetOperatedGroup().Filter([](Card c) { return c.IsLocation(LOCATION_GRAVE); });
  if (sent.empty()) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, candidates(call, sent));
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_SPECIAL_SUMMON)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_CHRYSALIS, SET_NEO_SPACIAN}};
}

}  // namespace c16616620
