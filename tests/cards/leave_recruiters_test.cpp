/*
 * Plays out short duels around three monsters, known here by passcode, and checks when their
 * effects are offered, which cards they may pick and where those cards end up. A case sets up a
 * Board with Place or Fill, starts an action such as Summon, Destroy or SendToGrave, chains the
 * expected prompts onto it, and runs it with Resolve before reading locations and life points.
 * Cards that miss one condition are placed as decoys, so that an Offering list or a NeverOffering
 * shows the filter at work. Loops build a new Board for each variant, so no once-per-turn use
 * carries over from one to the next.
 */
#include "board.h"

namespace {

constexpr Passcode kRocker = 10163855;
constexpr Passcode kBeast = 17170970;
constexpr Passcode kPsychic = 25343017;
constexpr Plain kRock = {.type = TYPE_EFFECT, .race = RACE_ROCK, .level = 8};
constexpr Plain kField = {.type = TYPE_SPELL | TYPE_FIELD};

// A monster with an effect that can be activated at any time in the Main Phase.
Card WithIgnition(Board& board, Player player, Location location, const Plain& plain) {
  Card card = board.Place(player, location, plain);
  // The range covers both the hand and the Monster Zone, so when CanActivate is false for a card
  // in either place, the cause is a lock and not the location. The operation is empty because only
  // the permission to activate matters.
  Ignition(card, LOCATION_MZONE | LOCATION_HAND).SetOperation({}).Register();
  return card;
}

TEST(LeaveRecruiters, TheRockDefendsAndBurnsOnlyWhenItCanChangePosition) {
  for (bool fixed : {false, true}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kRocker);
    if (fixed) {
      // A monster that cannot change position gets no offer at all, although the damage alone
      // would still be possible.
      board.Affect(c, EFFECT_CANNOT_CHANGE_POS_E);
      board.Summon(c).NeverOffering(c).Resolve();
      continue;
    }
    board.Summon(c).Trigger(c).Resolve();
    EXPECT_TRUE(c.IsPosition(POS_FACEUP_DEFENSE));
    // 8000 less 500 leaves 7500.
    EXPECT_EQ(Duel::GetLP(opponent), 7500);
  }
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kRocker);
  // Declining leaves the monster in Attack Position, which shows that the effect is optional.
  board.Summon(c).Decline(c).Resolve();
  EXPECT_TRUE(c.IsAttackPos());
  Board bounced;
  Card rocker = bounced.Place(me, LOCATION_HAND, kRocker);
  // The monster returns to the hand while its trigger waits to resolve. It can no longer change
  // position, so the 500 damage is not dealt either and the opponent stays at 8000.
  bounced.Summon(rocker)
      .Trigger(rocker)
      .Meanwhile([&] { Duel::SendtoHand(rocker, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(LeaveRecruiters, TheRockSearchesOnceWhenDestroyedByBattleOrSentByAnEffect) {
  enum How { kBattle, kEffect, kCost };
  for (How how : {kBattle, kEffect, kCost}) {
    Board board;
    // Battle needs the monster on the field. The other two ways start from the hand, so the search
    // does not depend on leaving the field.
    Card c = board.Place(me, how == kBattle ? LOCATION_MZONE : LOCATION_HAND, kRocker);
    Card rock = board.Place(me, LOCATION_DECK, kRock);
    // A Rock one Level too low, which must not be taken in place of the Level 8 one.
    board.Place(me, LOCATION_DECK, {.race = RACE_ROCK, .level = 7});
    if (how == kBattle) {
      Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
      board.Attack(c, strong).Trigger(c).Resolve();
      EXPECT_TRUE(rock.IsLocation(LOCATION_HAND));
    } else if (how == kEffect) {
      board.SendToGrave(me, c).Trigger(c).Resolve();
      EXPECT_TRUE(rock.IsLocation(LOCATION_HAND));
    } else {
      // The same move from hand to Graveyard as in the effect case. Only the reason differs, and a
      // cost must not trigger the search.
      board.Do(me, [&](const Call&) { Duel::SendtoGrave(c, REASON_COST); })
          .NeverOffering(c)
          .Resolve();
    }
  }
}

TEST(LeaveRecruiters, WithFossilFusionTheRockMaySummonInsteadAndTheNameIsLocked) {
  for (bool fossil : {false, true}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kRocker);
    Card held = WithIgnition(board, me, LOCATION_DECK, kRock);
    Card stuck = WithIgnition(board, me, LOCATION_DECK, kRock);
    // This Rock cannot be added to the hand, so it is a legal pick only when it can be Summoned
    // instead. That is why it is missing from the offer without the Fossil Fusion card and present
    // with it.
    board.Affect(stuck, EFFECT_CANNOT_TO_HAND);
    if (fossil) board.Place(me, LOCATION_GRAVE, CARD_FOSSIL_FUSION);
    Play play = board.SendToGrave(opponent, c).By(me).Trigger(c);
    if (!fossil) {
      play.Offering({held}).Resolve();
      EXPECT_TRUE(held.IsLocation(LOCATION_HAND));
      // The searched card sits in the hand, where its effect could otherwise be activated, so the
      // refusal comes from the lock.
      EXPECT_FALSE(board.CanActivate(held));
      continue;
    }
    play.Offering({held, stuck}).Choose(stuck).Resolve();
    EXPECT_TRUE(stuck.IsLocation(LOCATION_MZONE));
    EXPECT_FALSE(board.CanActivate(stuck));
    // A newly placed Rock can still activate, so the lock does not reach every Rock monster.
    EXPECT_TRUE(board.CanActivate(WithIgnition(board, me, LOCATION_HAND, kRock)));
  }
}

TEST(LeaveRecruiters, TheRockGoesToTheFieldWhenTheSummonIsChosen) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kRocker);
  Card rock = board.Place(me, LOCATION_DECK, kRock);
  board.Place(me, LOCATION_GRAVE, CARD_FOSSIL_FUSION);
  // This Rock could go to the hand or to the field, so the play has to name the option. The
  // previous test needs none, as its chosen card can only be Summoned.
  board.SendToGrave(me, c).Trigger(c).Option(aux::Stringid(kRocker, 2)).Resolve();
  EXPECT_TRUE(rock.IsLocation(LOCATION_MZONE));
  Card again = board.Place(me, LOCATION_HAND, kRocker);
  // A second Rock in the Deck keeps a target available, so only the spent use can hold back the
  // second copy.
  board.Place(me, LOCATION_DECK, kRock);
  board.SendToGrave(me, again).NeverOffering(again).Resolve();
}

TEST(LeaveRecruiters, TheBeastTakesBackAFieldSpellWhileASynchroStands) {
  for (bool synchro : {true, false}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kBeast);
    Card field = board.Place(me, LOCATION_GRAVE, kField);
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
    board.Place(opponent, LOCATION_GRAVE, kField);
    // The Synchro Monster is the opponent's, so either side of the field counts. In the other
    // round a Fusion Monster takes its place, which changes the type and nothing else.
    board.Place(opponent, LOCATION_MZONE, {.type = synchro ? TYPE_SYNCHRO : TYPE_FUSION});
    if (!synchro) {
      board.Summon(c).NeverOffering(c).Resolve();
      continue;
    }
    board.Summon(c).Trigger(c).Offering({field}).Resolve();
    EXPECT_TRUE(field.IsLocation(LOCATION_HAND) && board.WasShown(field, opponent));
    Card copy = board.Place(me, LOCATION_HAND, kBeast);
    // With another Field Spell in the Graveyard and the Synchro Monster still there, the copy is
    // refused only because the effect was already used this turn.
    board.Place(me, LOCATION_GRAVE, kField);
    board.SummonByEffect(copy).NeverOffering(copy).Resolve();
  }
}

// Summoned by an effect that goes on afterwards, it still takes its Field Spell back.
TEST(LeaveRecruiters, TheBeastTakesBackAFieldSpellAfterASummonAmidAnEffect) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kBeast);
  Card field = board.Place(me, LOCATION_GRAVE, kField);
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_SYNCHRO});
  board.SummonAmidEffect(c, board.Place(me, LOCATION_HAND)).Trigger(c).Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_HAND));
}

// Summoned in the Damage Step, it can take its Field Spell back there.
TEST(LeaveRecruiters, TheBeastTakesBackAFieldSpellInTheDamageStep) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kBeast);
  Card field = board.Place(me, LOCATION_GRAVE, kField);
  Card synchro = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_SYNCHRO, .attack = 0});
  // The flag lets the trap be activated in the Damage Step, which is the only moment the response
  // below accepts.
  Card trap = board.PlaceQuick(
      me, TYPE_TRAP, {.operation = [c](const Call& call) { Duel::SpecialSummon(c, call.tp); }},
      EFFECT_FLAG_DAMAGE_STEP);
  // Recorded while the trigger is being handled. Checking only the final location would also pass
  // if the effect had waited until after the Damage Step.
  bool in_damage_step = false;
  board.Attack(board.Place(me, LOCATION_MZONE), synchro)
      .RespondWhen([] { return Duel::IsDamageStep(); }, trap)
      .Trigger(c)
      .Inspect([&] { in_damage_step = Duel::IsDamageStep(); })
      .Resolve();
  EXPECT_TRUE(in_damage_step);
  EXPECT_TRUE(field.IsLocation(LOCATION_HAND));
}

TEST(LeaveRecruiters, TheBeastRecruitsWhenTheOpponentOrABattleDestroysIt) {
  // The last two must not trigger: destruction by its own player, and being sent away by the
  // opponent without being destroyed.
  enum How { kByOpponent, kBattle, kByMe, kSent };
  for (How how : {kByOpponent, kBattle, kByMe, kSent}) {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kBeast);
    Card beast = board.Place(me, LOCATION_GRAVE, {.race = RACE_BEAST, .level = 4});
    Card in_deck = board.Place(me, LOCATION_DECK, {.race = RACE_BEAST, .level = 3});
    // Level 5 is over the limit, and the next card is a copy of the monster itself; neither may
    // appear in the offer.
    board.Place(me, LOCATION_DECK, {.race = RACE_BEAST, .level = 5});
    board.Place(me, LOCATION_DECK, kBeast);
    Play play = how == kByOpponent ? board.Destroy(opponent, c).By(me)
                : how == kByMe     ? board.Destroy(me, c)
                : how == kSent
                    ? board.SendToGrave(opponent, c).By(me)
                    : board.Attack(c, board.Place(opponent, LOCATION_MZONE, {.attack = 3000}));
    if (how == kByMe || how == kSent) {
      play.NeverOffering(c).Resolve();
      continue;
    }
    // The pick alternates so that Summons from both the Graveyard and the Deck are covered.
    Card chosen = how == kBattle ? in_deck : beast;
    play.Trigger(c).Offering({beast, in_deck}).Choose(chosen).Resolve();
    EXPECT_TRUE(chosen.IsLocation(LOCATION_MZONE) && chosen.IsControler(me));
  }
}

// The recruit counts apart from the search, once a turn for the name.
TEST(LeaveRecruiters, TheBeastRecruitsOnceATurnBesideItsSearch) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kBeast);
  Card second = board.Place(me, LOCATION_MZONE, kBeast);
  Card field = board.Place(me, LOCATION_GRAVE, kField);
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_SYNCHRO});
  // Two targets are needed: after the first is Summoned, the other remains available, so the
  // second refusal cannot be blamed on an empty choice.
  Group beasts = board.Fill(me, LOCATION_GRAVE, 2, {.race = RACE_BEAST, .level = 4});
  board.Summon(first).Trigger(first).Resolve();
  ASSERT_TRUE(field.IsLocation(LOCATION_HAND));
  board.Destroy(opponent, first).By(me).Trigger(first).Choose(beasts[0]).Resolve();
  EXPECT_TRUE(beasts[0].IsLocation(LOCATION_MZONE));
  board.Destroy(opponent, second).NeverOffering(second).Resolve();
  EXPECT_TRUE(beasts[1].IsLocation(LOCATION_GRAVE));
}

TEST(LeaveRecruiters, ThePsychicDefendsAndReturnsOneMonsterItBanishedThisStay) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kPsychic);
  Group psychics = board.Fill(me, LOCATION_GRAVE, 2, {.race = RACE_PSYCHIC});
  // The next three are decoys: a Psychic the opponent owns in my Graveyard, one in the opponent's
  // Graveyard, and a card of mine without the Psychic type.
  board.Place(me, LOCATION_GRAVE, {.race = RACE_PSYCHIC}, {.owner = opponent});
  board.Place(opponent, LOCATION_GRAVE, {.race = RACE_PSYCHIC});
  board.Place(me, LOCATION_GRAVE);
  Group hand = board.Fill(me, LOCATION_HAND, 2);
  board.Summon(c).Forced(c).Resolve();
  EXPECT_TRUE(c.IsPosition(POS_FACEUP_DEFENSE));
  board.Activate(c).Choose(hand[0]).Choose(psychics[0]).Resolve();
  // A card to discard and a Psychic to banish are both left, so the refusal is the once-per-turn
  // limit.
  EXPECT_FALSE(board.CanActivate(c));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(c).Choose(hand[1]).Choose(psychics[1]).Resolve();
  EXPECT_TRUE(psychics[1].IsLocation(LOCATION_REMOVED));
  // Both monsters banished over the two turns are offered, but only the chosen one returns.
  board.Destroy(opponent, c)
      .Forced(c)
      .Offering({psychics[0], psychics[1]})
      .Choose(psychics[1])
      .Resolve();
  EXPECT_TRUE(psychics[1].IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(psychics[0].IsLocation(LOCATION_REMOVED));
}

TEST(LeaveRecruiters, ThePsychicForgetsWhatItBanishedInAnEarlierStay) {
  for (bool banishes_again : {true, false}) {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kPsychic);
    Card first = board.Place(me, LOCATION_GRAVE, {.race = RACE_PSYCHIC});
    Card second = board.Place(me, LOCATION_GRAVE, {.race = RACE_PSYCHIC});
    board.Fill(me, LOCATION_HAND, 1);
    board.Activate(c).Choose(first).Resolve();
    // Going back to the hand ends the stay, and with it the link to the first monster. That
    // monster remains banished, yet later it is not offered, and with nothing newly banished the
    // effect does not trigger.
    Duel::SendtoHand(c, REASON_EFFECT);
    board.SummonByEffect(c).Resolve();
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    if (banishes_again) {
      Card discard = board.Place(me, LOCATION_HAND);
      board.Activate(c).Choose(discard).Choose(second).Resolve();
      board.Destroy(opponent, c).Forced(c).Offering({second}).Resolve();
      EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
    } else {
      board.Destroy(opponent, c).NeverOffering(c).Resolve();
    }
    EXPECT_TRUE(first.IsLocation(LOCATION_REMOVED));
  }
}

// A monster that one copy banished comes back and is banished again by another: only the copy that
// banished it last can return it.
TEST(LeaveRecruiters, ThePsychicReturnsNoMonsterThatAnotherCopyBanishedAgain) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kPsychic);
  Card second = board.Place(me, LOCATION_MZONE, kPsychic);
  Card banished = board.Place(me, LOCATION_GRAVE, {.race = RACE_PSYCHIC});
  Group hand = board.Fill(me, LOCATION_HAND, 2);
  board.Activate(first).Choose(hand[0]).Choose(banished).Resolve();
  board.SendToGrave(opponent, banished).Resolve();
  // The second copy acts in the same turn as the first, so the limit belongs to each copy and not
  // to the name.
  board.Activate(second).Choose(hand[1]).Choose(banished).Resolve();
  ASSERT_TRUE(banished.IsLocation(LOCATION_REMOVED));
  // The monster is banished at this moment too, so looking at its location alone would let the
  // wrong copy return it.
  board.Destroy(opponent, first).NeverOffering(first).Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
  board.Destroy(opponent, second).Forced(second).Offering({banished}).Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_MZONE));
}

TEST(LeaveRecruiters, ThePsychicNeedsACardInTheHandToDiscard) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kPsychic);
  board.Place(me, LOCATION_GRAVE, {.race = RACE_PSYCHIC});
  // A Psychic is already waiting in the Graveyard; only the discard is missing.
  EXPECT_FALSE(board.CanActivate(c));
  board.Place(me, LOCATION_HAND);
  EXPECT_TRUE(board.CanActivate(c));
}

TEST(LeaveRecruiters, ThePsychicSentFromTheHandReturnsNothingAndForgets) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kPsychic);
  Card banished = board.Place(me, LOCATION_GRAVE, {.race = RACE_PSYCHIC});
  board.Fill(me, LOCATION_HAND, 1);
  board.Activate(c).Choose(banished).Resolve();
  Duel::SendtoHand(c, REASON_EFFECT);
  board.SendToGrave(me, c).Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
}

}  // namespace
