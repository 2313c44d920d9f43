// Pendulum. Once per turn by name, from the Pendulum Zone: you can send 1 non-Pendulum Clown Crew
// card from your Deck to the Graveyard, and if you do, Special Summon this card; until the end of
// your next turn you cannot activate the effects of monsters summoned from the Deck or Extra Deck.
// While you control a Tribute Summoned monster, your opponent's monsters lose 1500 DEF. If this
// card is Tributed: you can shuffle every face-up Pendulum Monster on the field and in the Extra
// Decks into the Decks, or Special Summon 1 non-Pendulum Clown Crew monster from your Deck or Extra
// Deck, ignoring its summoning conditions (each once per turn).
#include "card_script.h"
#include "families/clown_crew.h"

namespace c19491080 {

constexpr Passcode id = 19491080;

static bool nonpendulum(Card c) { return clown_crew::IsClownCrew(c) && !c.IsType(TYPE_PENDULUM); }

static Query milled(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where(nonpendulum).Where(&Card::IsAbleToGrave);
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::CanSummonSelf(call) && Duel::IsExistingMatchingCard(milled(call));
  }
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  return true;
}

static bool barred(Effect, Effect re, Player) {
  return re.IsMonsterEffect() && re.GetActivateLocation() == LOCATION_MZONE &&
         re.GetHandler().IsSummonLocation(LOCATION_DECK | LOCATION_EXTRA);
}

static void spop(const Call& call) {
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, milled(call));
  if (sent && Duel::SendtoGrave(sent, REASON_EFFECT) > 0 && sent.IsLocation(LOCATION_GRAVE)) {
    if (Card c = step::RelatedSelf(call)) Duel::SpecialSummon(c, call.tp, {.position = POS_FACEUP});
  }
  PlayerEffect(call.Handler(), EFFECT_CANNOT_ACTIVATE, Side::You)
      .SetDescription(aux::Stringid(id, 2))
      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetValue(barred)
      .SetReset(RESET_PHASE | PHASE_END, 2)
      .RegisterFor(call.tp);
}

static bool weakens(Effect e) {
  return Duel::IsExistingMatchingCard(
      Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where(&Card::IsTributeSummoned));
}

// The face-up Pendulum Monsters on the field and in the Extra Decks that can go to the Deck.
static Query pendulums() {
  return Both(LOCATION_MZONE | LOCATION_EXTRA).Where([](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_PENDULUM) && c.IsAbleToDeck();
  });
}

static Query callable(const Call& call) {
  SummonOptions options = {.ignore_conditions = true};
  return Own(call.tp, LOCATION_DECK | LOCATION_EXTRA).Where([&call, options](Card c) {
    if (!nonpendulum(c) || !c.IsMonster() || !c.IsCanBeSpecialSummoned(call.e, call.tp, options)) {
      return false;
    }
    return c.IsLocation(LOCATION_DECK) ? step::HasRoom(call.tp)
                                       : Duel::GetLocationCountFromEx(call.tp, {}, c) > 0;
  });
}

static const clown_crew::TributeOption& shuffle_option() {
  static const clown_crew::TributeOption option = {
      .description = aux::Stringid(id, 3),
      .category = CATEGORY_TODECK,
      .available = [](const Call&) { return Duel::IsExistingMatchingCard(pendulums()); },
      .declare =
          [](const Call&) {
            Duel::SetOperationInfo(CATEGORY_TODECK,
                                   CardsFrom(1, PLAYER_ALL, LOCATION_MZONE | LOCATION_EXTRA));
          },
      .carry_out =
          [](const Call&) {
            Duel::SendtoDeck(Duel::GetMatchingGroup(pendulums()), SEQ_DECKSHUFFLE, REASON_EFFECT);
          },
  };
  return option;
}

static const clown_crew::TributeOption& call_option() {
  static const clown_crew::TributeOption option = {
      .description = aux::Stringid(id, 4),
      .category = CATEGORY_SPECIAL_SUMMON,
      .available = [](const Call& call) { return Duel::IsExistingMatchingCard(callable(call)); },
      .declare =
          [](const Call&) {
            Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                   CardsFrom(1, PLAYER_0, LOCATION_DECK | LOCATION_EXTRA));
          },
      .carry_out =
          [](const Call& call) {
            Card picked = step::SelectOne(call.tp, HINTMSG_SPSUMMON, callable(call));
            if (picked) {
              Duel::SpecialSummon(picked, call.tp,
                                  {.ignore_conditions = true, .position = POS_FACEUP});
            }
          },
  };
  return option;
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_UPDATE_DEFENSE)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCondition(weakens)
      .SetValue(-1500)
      .Register();

  clown_crew::AddTributeTrigger(c, id, aux::Stringid(id, 1), shuffle_option(), call_option());
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CLOWN_CREW}};
}

}  // namespace c19491080
