// In your opponent's turn, when all of the 2 or more monsters you controlled at the start of the
// Battle Phase have been destroyed by battle and sent to the Graveyard: Special Summon this card
// from the hand. If summoned this way: declare an Attribute and destroy all face-up monsters that
// have it; while this card stays, your opponent cannot Normal or Special Summon such monsters.
#include "families/battle_summons.h"

namespace c27769400 {

constexpr Passcode id = 27769400;
constexpr EventCode kDefendersWipedOut = EVENT_CUSTOM + id;
constexpr SummonType kByOwnEffect = SUMMON_TYPE_SPECIAL + 1;

// The monsters of the defending player at the start of the Battle Phase. Each is known by the field
// id that it had then; once it leaves the field, by whether it left from that very stay. One that
// left otherwise, or came back first, is a new card to the rules and no longer one of them.
struct Defenders {
  static constexpr int kLeftFromItsStay = -1;
  static constexpr int kNoLongerOne = -2;
  Group left;
  std::vector<std::pair<Card, int>> ids;
  int at_start = 0;

  int* IdOf(Card c) {
    auto it = std::ranges::find(ids, c, &std::pair<Card, int>::first);
    return it == ids.end() ? nullptr : &it->second;
  }
};

static void record_defenders() {
  Group monsters = Duel::GetFieldGroup(Duel::GetTurnPlayer(), LOCATION_NONE, LOCATION_MZONE);
  Defenders defenders{monsters, {}, monsters.size()};
  for (Card c : monsters) defenders.ids.emplace_back(c, c.GetRealFieldID());
  Duel::State<Defenders>() = std::move(defenders);
}

static void note_leaving(const Call& call) {
  Defenders& defenders = Duel::State<Defenders>();
  for (Card c : call.eg) {
    int* id = defenders.IdOf(c);
    if (!id) continue;
    *id = *id == c.GetRealFieldID() ? Defenders::kLeftFromItsStay : Defenders::kNoLongerOne;
  }
}

static void strike_off_defenders(const Call& call) {
  Defenders& defenders = Duel::State<Defenders>();
  if (defenders.at_start < 2 || defenders.left.empty()) return;
  defenders.left.Sub(call.eg.Filter([&defenders](Card c) {
    int* id = defenders.IdOf(c);
    return c.IsLocation(LOCATION_GRAVE) && id && *id == Defenders::kLeftFromItsStay;
  }));
  if (defenders.left.empty()) {
    Duel::RaiseEvent({.code = kDefendersWipedOut, .ep = PLAYER_0, .re = call.e, .rp = PLAYER_0});
  }
}

static void desop(const Call& call) {
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_ATTRIBUTE);
  Attribute declared = Duel::AnnounceAttribute(call.tp, 1, ATTRIBUTE_ALL);
  Query doomed = Both(LOCATION_MZONE).Where([declared](Card c) {
    return c.IsFaceup() && c.IsAttribute(declared);
  });
  Duel::Destroy(Duel::GetMatchingGroup(doomed), REASON_EFFECT);
  // A lock that a turn face-down ends must not start on a face-down card.
  Card c = step::FaceupSelf(call);
  if (!c) return;
  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SUMMON, Side::Opponent)
      .SetLabel(declared)
      .SetTarget([](Effect e, Card c) { return c.IsAttribute(e.GetLabel<Attribute>()); })
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterWithClones({EFFECT_CANNOT_SPECIAL_SUMMON});
}

static void watch(EventCode event, Callback operation) {
  Effect::GlobalEffect()
      .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_CONTINUOUS)
      .SetCode(event)
      .SetOperation(operation)
      .RegisterFor(PLAYER_0);
}

static void initial_effect(Card c) {
  battle_summons::SummonFromHand(c, id, kDefendersWipedOut)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition([](const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); })
      .SetOperation([](const Call& call) { step::SummonSelfWith(call, {.type = kByOwnEffect}); })
      .Register();

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition([](Effect e) { return e.GetHandler().GetSummonType() == kByOwnEffect; })
      .SetOperation(desop)
      .Register();

  aux::GlobalCheck(id, [] {
    watch(EVENT_PHASE_START | PHASE_BATTLE_START, record_defenders);
    watch(EVENT_LEAVE_FIELD_P, note_leaving);
    watch(EVENT_BATTLE_DESTROYED, strike_off_defenders);
  });
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27769400
