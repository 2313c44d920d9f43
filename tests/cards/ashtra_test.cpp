/*
 * Exercises three Ashtra cards, a monster that summons itself, a Synchro Monster and a Field
 * Spell, in scripted games on the Board helper. A play is built as a chain of expected answers in
 * the order the engine asks for them, and Resolve carries it out, so a step added or dropped in a
 * card's script shifts the answers after it. Meanwhile changes the game between activation and
 * resolution, which is how the tests reach targets that have left or turned over. Once-per-turn
 * checks first put back whatever a second use would need, so that only the count can refuse it.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kHerald = 1710647, kDomain = 2906939, kSynchro = 17020474;

// Monsters lie face-down in Defense Position, while Spells and Traps use the plain face-down
// position, hence two constants.
constexpr Lying kSet = {.position = POS_FACEDOWN_DEFENSE};
constexpr Lying kSetCard = {.position = POS_FACEDOWN};
const Plain kTrap = {.type = TYPE_TRAP};
const Plain kMember = {.type = TYPE_EFFECT, .setcodes = {SET_ASHTRA}};
const Plain kMemberTrap = {.type = TYPE_TRAP, .setcodes = {SET_ASHTRA}};

// ---- The herald

TEST(Ashtra, TheHeraldReturnsAFacedownCardToSummonItselfOncePerTurn) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kHerald);
  Card copy = board.Place(me, LOCATION_HAND, kHerald);
  // A face-up card cannot pay for the summon, so the herald is refused until a face-down one
  // arrives.
  board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, {.position = POS_FACEUP});
  EXPECT_FALSE(board.CanSpecialSummon(card));
  Card set = board.Place(me, LOCATION_SZONE, kTrap, kSetCard);
  // The second face-down Trap makes the choice a real one and stays behind for the copy, whose
  // refusal below is then due to the count and not to a missing card.
  board.Place(me, LOCATION_SZONE, kTrap, kSetCard);
  board.SpecialSummon(card).Choose(set).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(set.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(set, opponent));
  EXPECT_FALSE(board.CanSpecialSummon(copy));
}

TEST(Ashtra, OnAFullFieldTheHeraldReturnsOnlyAFacedownMonster) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kHerald);
  // Four monsters and the hidden one fill all five Main Monster Zones. Returning the Trap would
  // free no zone for the herald, so it must not be offered.
  board.Fill(me, LOCATION_MZONE, 4);
  Card hidden = board.Place(me, LOCATION_MZONE, {}, kSet);
  board.Place(me, LOCATION_SZONE, kTrap, kSetCard);
  board.SpecialSummon(card).Offering({hidden}).Choose(hidden).Resolve();
  EXPECT_TRUE(hidden.IsLocation(LOCATION_HAND));
}

TEST(Ashtra, TheHeraldSetsAnAshtraSpellOrTrapFromTheDeck) {
  // The last two cases each break one condition: an Ashtra card that is a monster, and a Trap that
  // is not Ashtra.
  for (auto [plain, offered] : {std::pair(kMemberTrap, true),
                                {Plain{.type = TYPE_SPELL, .setcodes = {SET_ASHTRA}}, true},
                                {kMember, false},
                                {Plain{.type = TYPE_TRAP}, false}}) {
    // An empty Deck makes the target the only card that could allow the activation.
    Board board({.deck = 0});
    Card card = board.Place(me, LOCATION_MZONE, kHerald);
    Card target = board.Place(me, LOCATION_DECK, plain);
    ASSERT_EQ(board.CanActivate(card, 1), offered);
    if (!offered) continue;
    // With a second copy in the Deck a candidate remains after the first is Set, so the later
    // refusal comes from the count.
    board.Place(me, LOCATION_DECK, plain);
    board.Activate(card, 1).Choose(target).Resolve();
    EXPECT_TRUE(target.IsLocation(LOCATION_SZONE) && target.IsFacedown());
    EXPECT_FALSE(board.CanActivate(card, 1));
  }
}

TEST(Ashtra, TheHeraldShiftsALevelInTheOpponentsTurnButNeverBelowOne) {
  struct Case {
    int level;
    bool lower;
    int after;
  };
  // Level 4 lowered gives 3, and 2 lowered gives 1, the lowest allowed. Level 1 would drop to 0,
  // so no question is asked and it rises to 2.
  for (auto [level, lower, after] : {Case{4, true, 3}, {2, true, 1}, {1, false, 2}}) {
    SCOPED_TRACE(level);
    Board board({.turn_player = opponent});
    Card card = board.Place(me, LOCATION_MZONE, kHerald);
    Card target = board.Place(opponent, LOCATION_MZONE, {.level = level});
    Play play = board.Activate(card, 2).Choose(target);
    (lower ? play.Option(aux::Stringid(kHerald, 4)) : play).Resolve();  // Level 1: raise only
    EXPECT_EQ(target.GetLevel(), after);
    EXPECT_FALSE(board.CanActivate(card, 2));
  }

  // A target turned face-down before resolution is left alone: its Level stays 4.
  Board hidden({.turn_player = opponent});
  Card herald = hidden.Place(me, LOCATION_MZONE, kHerald);
  Card target = hidden.Place(opponent, LOCATION_MZONE, {.level = 4});
  hidden.Activate(herald, 2)
      .Choose(target)
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(target.GetLevel(), 4);

  // On the player's own turn the same effect cannot be activated.
  Board mine;
  EXPECT_FALSE(mine.CanActivate(mine.Place(me, LOCATION_MZONE, kHerald), 2));
}

// ---- The Synchro Monster

TEST(Ashtra, TheSynchroPaysWithTrapsForAsManyCardsOnTheField) {
  Board board;
  Card card = board.Place(me, LOCATION_EXTRA, kSynchro);
  Card tuner = board.Place(me, LOCATION_MZONE, {.type = TYPE_TUNER, .level = 4});
  Card other = board.Place(me, LOCATION_MZONE, {.level = 4});
  // One Trap of the three is banished, so exactly one card on the field is chosen in return.
  Card trap = board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.SpecialSummon(card)
      .Choose({tuner, other})
      .Trigger(card)
      .Choose(trap)
      .Choose(theirs)
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(card.IsOnField());
}

TEST(Ashtra, TheSynchrosBanishmentIsOncePerTurn) {
  Board board;
  Card card = board.Place(me, LOCATION_EXTRA, kSynchro);
  Card copy = board.Place(me, LOCATION_EXTRA, kSynchro);
  Group tuners = board.Fill(me, LOCATION_MZONE, 2, {.type = TYPE_TUNER, .level = 4});
  Group others = board.Fill(me, LOCATION_MZONE, 2, {.level = 4});
  // One Trap and one opposing monster are left after the first summon, enough for the copy's
  // effect if the count allowed it.
  Group traps = board.Fill(me, LOCATION_GRAVE, 2, {.type = TYPE_TRAP});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE);
  board.SpecialSummon(card)
      .Choose({tuners[0], others[0]})
      .Trigger(card)
      .Choose(traps[0])
      .Choose(theirs)
      .Resolve();
  board.SpecialSummon(copy).Choose({tuners[1], others[1]}).Resolve();  // nothing is offered
  EXPECT_TRUE(traps[1].IsLocation(LOCATION_GRAVE));
}

// The Synchro Monster counts itself among the cards on the field. With it and one opposing monster
// there are two, so two of the three Traps may be paid. Once the opposing monster is gone only one
// card remains, fewer than the two paid for, and the Synchro Monster is not banished in its place.
// The Traps stay banished, since a cost is not given back.
TEST(Ashtra, TheSynchroBanishesNothingWhenFewerCardsRemainThanItPaidFor) {
  Board board;
  Card card = board.Place(me, LOCATION_EXTRA, kSynchro);
  Card tuner = board.Place(me, LOCATION_MZONE, {.type = TYPE_TUNER, .level = 4});
  Card other = board.Place(me, LOCATION_MZONE, {.level = 4});
  Group traps = board.Fill(me, LOCATION_GRAVE, 3, {.type = TYPE_TRAP});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.SpecialSummon(card)
      .Choose({tuner, other})
      .Trigger(card)
      .Offering({traps[0], traps[1], traps[2]})
      .Choose({traps[0], traps[1]})
      .Meanwhile([&] { Duel::SendtoGrave(theirs, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(card.IsOnField());
  EXPECT_TRUE(traps[1].IsLocation(LOCATION_REMOVED));
}

TEST(Ashtra, AtTheEndPhaseTheSynchroSetsOrRecoversAndWithTwoReturnsToTheExtraDeck) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kSynchro);
  Card trap = board.Place(me, LOCATION_GRAVE, kMemberTrap);
  Card monster = board.Place(me, LOCATION_REMOVED, kMember);
  board.Place(me, LOCATION_REMOVED, kMember, kSet);
  // Both targets are chosen first, then the one to handle first. The Trap is Set through string 3,
  // and option 0 then sends the monster to the hand. Having had two targets, the Synchro Monster
  // goes back to the Extra Deck at the end.
  board.EndTurn()
      .Trigger(card)
      .Choose({trap, monster})
      .Choose(trap)
      .Option(aux::Stringid(kSynchro, 3))
      .Option(0)
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) && trap.IsFacedown());
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(card.IsLocation(LOCATION_EXTRA));
}

TEST(Ashtra, TwoTrapsThatCannotGoToTheHandNeedTwoFreeZones) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kSynchro);
  Card first = board.Place(me, LOCATION_GRAVE, kMemberTrap);
  Card second = board.Place(me, LOCATION_GRAVE, kMemberTrap);
  // Barred from the hand, each Trap can only be Set, so the script answers no option for either.
  board.Affect(first, EFFECT_CANNOT_TO_HAND);
  board.Affect(second, EFFECT_CANNOT_TO_HAND);
  // Three of the five Spell & Trap Zones are taken, which leaves exactly the two that the Traps
  // need.
  board.Fill(me, LOCATION_SZONE, 3, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.EndTurn().Trigger(card).Choose({first, second}).Choose(first).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_SZONE) && second.IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(card.IsLocation(LOCATION_EXTRA));
}

// The return depends on how many targets were chosen at activation, not on how many are left. With
// the monster gone, one recovered Trap is enough to send the Synchro Monster back. With the
// Synchro Monster gone, both targets are still recovered, but it stays banished.
TEST(Ashtra, WithTwoTargetsTheSynchroReturnsIfAPassSucceededAndItIsStillThere) {
  for (bool synchro_gone : {false, true}) {
    SCOPED_TRACE(synchro_gone ? "the Synchro is gone" : "a target is gone");
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, kSynchro);
    Card trap = board.Place(me, LOCATION_GRAVE, kMemberTrap);
    Card monster = board.Place(me, LOCATION_GRAVE, kMember);
    Card gone = synchro_gone ? card : monster;
    // If the monster is gone, only the Trap is left, so there is no order to choose and just one
    // option to answer.
    Play play = board.EndTurn().Trigger(card).Choose({trap, monster}).Meanwhile([gone] {
      Duel::Remove(gone, POS_FACEDOWN, REASON_EFFECT);
    });
    (synchro_gone ? play.Choose(trap).Option(0).Option(0) : play.Option(0)).Resolve();
    EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));
    EXPECT_EQ(monster.IsLocation(LOCATION_HAND), synchro_gone);
    EXPECT_TRUE(card.IsLocation(synchro_gone ? LOCATION_REMOVED : LOCATION_EXTRA));
  }

  // With a single target the Trap is recovered, but the Synchro Monster stays on the field.
  Board one;
  Card synchro = one.Place(me, LOCATION_MZONE, kSynchro);
  Card only = one.Place(me, LOCATION_GRAVE, kMemberTrap);
  one.EndTurn().Trigger(synchro).Option(0).Resolve();
  EXPECT_TRUE(only.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(synchro.IsOnField());
}

// ---- The Field Spell

TEST(Ashtra, TheFieldTradesFacedownCardsForAsManyDifferentNames) {
  Board board;
  Card card = board.Place(me, LOCATION_FZONE, kDomain);
  Group hidden = board.Fill(me, LOCATION_SZONE, 2, kTrap, kSetCard);
  Card first = board.Place(me, LOCATION_DECK, kMemberTrap);
  Card second = board.Place(me, LOCATION_DECK, kMember);
  // This card shares its code with second, so the two count as one name. The two names asked for
  // are therefore first and second.
  board.Place(me, LOCATION_DECK,
              {.code = second.GetCode(), .type = TYPE_EFFECT, .setcodes = {SET_ASHTRA}});
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL | TYPE_FIELD, .setcodes = {SET_ASHTRA}});
  board.Activate(card).Choose(hidden).Choose({first, second}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_HAND) && second.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(second, opponent));
  EXPECT_TRUE(hidden[0].IsLocation(LOCATION_GRAVE) && hidden[1].IsLocation(LOCATION_GRAVE));
  // A fresh face-down card and a fresh Ashtra Trap supply everything a second activation needs, so
  // the refusal comes from the count.
  board.Place(me, LOCATION_SZONE, kTrap, kSetCard);
  board.Place(me, LOCATION_DECK, kMemberTrap);
  EXPECT_FALSE(board.CanActivate(card));
}

TEST(Ashtra, TheFieldCountsOnlyTargetsStillFacedownAndNeedsAsManyNamesAtResolution) {
  Board board;
  Card card = board.Place(me, LOCATION_FZONE, kDomain);
  Group hidden = board.Fill(me, LOCATION_MZONE, 2, {}, kSet);
  Card first = board.Place(me, LOCATION_DECK, kMemberTrap);
  board.Place(me, LOCATION_DECK, kMember);
  // Two cards are targeted, but one is face-up by resolution. The count falls from 2 to 1: one
  // card is added, only hidden[1] goes to the Graveyard, and the script chooses a single name.
  board.Activate(card)
      .Choose(hidden)
      .Meanwhile([&] { Duel::ChangePosition(hidden[0], POS_FACEUP_ATTACK); })
      .Choose(first)
      .Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(hidden[0].IsOnField());
  EXPECT_TRUE(hidden[1].IsLocation(LOCATION_GRAVE));

  // Here both targets stay face-down but only one name is left in the Deck. One is fewer than two,
  // so nothing is added and neither target is sent away.
  Board short_of_names;
  Card field = short_of_names.Place(me, LOCATION_FZONE, kDomain);
  Group sets = short_of_names.Fill(me, LOCATION_SZONE, 2, kTrap, kSetCard);
  Card gone = short_of_names.Place(me, LOCATION_DECK, kMemberTrap);
  Card kept = short_of_names.Place(me, LOCATION_DECK, kMember);
  short_of_names.Activate(field)
      .Choose(sets)
      .Meanwhile([&] { Duel::SendtoGrave(gone, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(sets[0].IsOnField() && sets[1].IsOnField());
}

TEST(Ashtra, ASetBesideAMemberAndAnotherFacedownCardBouncesACard) {
  // The trigger answers a Set by either player. The setter must be the turn player to Set from the
  // hand, and By(me) hands the answers back to the Field Spell's controller.
  for (Player setter : {me, opponent}) {
    Board board({.turn_player = setter});
    Card card = board.Place(me, LOCATION_FZONE, kDomain);
    board.Place(me, LOCATION_MZONE, kMember);
    board.Place(me, LOCATION_SZONE, kTrap, kSetCard);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    Card set = board.Place(setter, LOCATION_HAND);
    board.Set(set).By(me).Trigger(card).Choose(theirs).Resolve();
    EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND));
  }
}

// BreakEffect puts a later step after the Set, so an optional trigger that had to follow the Set
// at once would miss its timing. This one must still be offered.
TEST(Ashtra, TheBounceAnswersASetThatWasNotTheLastThingDone) {
  Board board;
  Card card = board.Place(me, LOCATION_FZONE, kDomain);
  board.Place(me, LOCATION_MZONE, kMember);
  board.Place(me, LOCATION_SZONE, kTrap, kSetCard);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card trap = board.Place(me, LOCATION_HAND, kTrap);
  Card watcher = board.PlaceTargetWatcher(opponent);
  board
      .Do(me,
          [trap](const Call&) {
            Duel::SSet(me, trap);
            Duel::BreakEffect();
          })
      .Trigger(card)
      .Choose(theirs)
      .Respond(watcher)
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND));
  // The watcher's response to being targeted shows as 100 LP above the starting 8000.
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "it targets";
}

TEST(Ashtra, TheBounceNeedsAFacedownCardBesidesThoseJustSetAndComesOncePerTurn) {
  Board board;
  Card card = board.Place(me, LOCATION_FZONE, kDomain);
  board.Place(me, LOCATION_MZONE, kMember);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Set(board.Place(me, LOCATION_HAND)).Resolve();  // the only face-down card: nothing
  // The card Set above is still face-down and now serves as the other face-down card, so this
  // monster turning face-down is enough. Changing to face-down Defense Position counts as a Set
  // here.
  Card monster = board.Place(me, LOCATION_MZONE, {.attack = 500});
  board.ChangePosition(me, monster, POS_FACEDOWN_DEFENSE).Trigger(card).Choose(theirs).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND));
  board
      .Do(me,
          [&](const Call&) { Duel::SSet(me, board.Place(me, LOCATION_HAND, {.type = TYPE_TRAP})); })
      .Resolve();  // the count is used up
}

}  // namespace

// Banished and returned while its bounce waits, the Field Spell is a new card, but that link never
// reads the card itself: the target still goes back to the hand.
TEST(Ashtra, TheBounceGoesOnThoughTheFieldSpellCameBackNew) {
  Board board;
  Card card = board.Place(me, LOCATION_FZONE, kDomain);
  board.Place(me, LOCATION_MZONE, kMember);
  board.Place(me, LOCATION_SZONE, kTrap, kSetCard);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Set(board.Place(me, LOCATION_HAND))
      .Trigger(card)
      .Choose(theirs)
      .Meanwhile([&] { BanishAndReturn(card); })
      .Resolve();
  // Finding the card in its zone again shows that the banishment was followed by the return, so
  // the bounce really resolved with a new card there.
  EXPECT_TRUE(card.IsLocation(LOCATION_FZONE));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND));
}
