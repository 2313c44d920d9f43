/*
 * Plays short duels on a Board around monsters that are used from the hand, with some of their
 * effects on the field and in the Graveyard. The tests look at three moments: whether the card may
 * be activated, what changes between activation and resolution, and what holds afterwards, in some
 * cases turns later. CanActivate answers the first without playing anything, Meanwhile makes the
 * change in between, and Resolve has to run before results are read. How a card left the hand is
 * checked through its reason, since some are discarded and others are sent to the Graveyard
 * without counting as a discard.
 */
#include "board.h"

namespace {

constexpr Passcode kHeavenlyHerald = 12171659, kFireCheer = 13761956, kLevelLowerer = 18235577,
                   kFieldSeeker = 18698739, kSpellSeeker = 19594506, kGreeter = 2139640,
                   kServantCaller = 22339232, kServantMiller = 22970795, kThief = 24725825;
// These are cards the effects look for, in contrast to the ones above, which are the cards being
// played.
constexpr Passcode kFieldSought = 44682448, kSpellSought = 42015635, kKing = 36021814,
                   kLady = 40991587;

TEST(HandIgnitions, HeavenlyHeraldTakesTheFirstSanctuaryAndIsDiscarded) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kHeavenlyHerald);
  Card first = board.Place(me, LOCATION_DECK, CARD_SANCTUARY_SKY);
  Card second = board.Place(me, LOCATION_DECK, CARD_SANCTUARY_SKY);
  board.Activate(c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(c.IsReason(REASON_DISCARD));
  // With two equal copies either may be taken. Comparing the two answers for inequality holds when
  // exactly one copy is in the hand, and fails for none and for both.
  EXPECT_NE(first.IsLocation(LOCATION_HAND), second.IsLocation(LOCATION_HAND));
  Card found = first.IsLocation(LOCATION_HAND) ? first : second;
  EXPECT_TRUE(board.WasShown(found, opponent));
}

TEST(HandIgnitions, HeavenlyHeraldIsNotOfferedWithoutTheSanctuaryInTheDeck) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kHeavenlyHerald);
  // The copy lies in the Graveyard, and this search looks only in the Deck.
  board.Place(me, LOCATION_GRAVE, CARD_SANCTUARY_SKY);
  EXPECT_FALSE(board.CanActivate(c));
}

TEST(HandIgnitions, HeavenlyHeraldStaysOnTheFieldOnlyUnderAFaceUpSanctuary) {
  // Only the first entry is spelled out as a pair. It fixes the element type of the list, and the
  // entry in plain braces is converted to it.
  for (auto [position, stays] : {std::pair(POS_FACEUP, true), {POS_FACEDOWN, false}}) {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kHeavenlyHerald);
    // The field card is the opponent's, so either player's Sanctuary keeps the monster on the
    // field. Face-down it does not.
    Card sky = board.Place(opponent, LOCATION_FZONE, CARD_SANCTUARY_SKY, {.position = position});
    board.Settle().Resolve();
    EXPECT_EQ(c.IsLocation(LOCATION_MZONE), stays);
    if (!stays) continue;
    // The monster has stayed so far. Taking the Sanctuary away shows that the condition is watched
    // all the time and not just on arrival.
    Duel::SendtoGrave(sky, REASON_RULE);
    board.Settle().Resolve();
    EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
  }
}

TEST(HandIgnitions, FireCheerGivesAFaceUpFireMonster400AndIsNoDiscard) {
  for (auto [attribute, offered] : {std::pair(ATTRIBUTE_FIRE, true), {ATTRIBUTE_WATER, false}}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kFireCheer);
    board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});  // not mine
    Card monster = board.Place(me, LOCATION_MZONE, {.attribute = attribute});
    // ASSERT leaves the test at once on a mismatch, so the activation below is not tried on a card
    // that is not offered.
    ASSERT_EQ(board.CanActivate(c), offered);
    if (!offered) continue;
    board.Activate(c).Resolve();
    EXPECT_EQ(monster.GetAttack(), 1400);
    EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
    // The card went to the Graveyard from the hand, but as a plain send. Effects that care about
    // discards must not see one.
    EXPECT_FALSE(c.IsReason(REASON_DISCARD));
  }
}

TEST(HandIgnitions, FireCheerGivesNothingToATargetTurnedFaceDown) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kFireCheer);
  Card monster = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
  board.Activate(c)
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // The monster is turned up again before its ATK is read. A boost given while it was face-down
  // would now show as 1400 instead of 1000.
  Duel::ChangePosition(monster, POS_FACEUP_ATTACK);
  EXPECT_EQ(monster.GetAttack(), 1000);
}

TEST(HandIgnitions, LevelLowererLowersAnyNonXyzMonsterForTheTurn) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kLevelLowerer);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.level = 5});
  // An Xyz monster has a Rank and no Level, so it must not be offered, even though it is on the
  // player's own side.
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT});
  board.Activate(c).Offering({theirs}).Choose({theirs}).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(theirs.GetLevel(), 4);
  // The Level goes from 5 to 4 for this turn only and is back at 5 once the turn has ended.
  board.EndTurn().Resolve();
  EXPECT_EQ(theirs.GetLevel(), 5);
}

TEST(HandIgnitions, LevelLowererLeavesATargetTurnedFaceDown) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kLevelLowerer);
  Card monster = board.Place(me, LOCATION_MZONE, {.level = 5});
  board.Activate(c)
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // As with the ATK boost above, the monster is turned face-up first, so that a lowered Level
  // could be seen.
  Duel::ChangePosition(monster, POS_FACEUP_ATTACK);
  EXPECT_EQ(monster.GetLevel(), 5);
}

TEST(HandIgnitions, FieldSeekerSearchesOncePerTurnPerName) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kFieldSeeker);
  Card second = board.Place(me, LOCATION_HAND, kFieldSeeker);
  // Three copies, so two are still in the Deck after the first search and the second seeker is
  // refused because of its name.
  board.Fill(me, LOCATION_DECK, 3, {.code = kFieldSought});
  board.Activate(first).Resolve();
  EXPECT_EQ(Duel::GetMatchingGroupCount(
                Own(me, LOCATION_HAND).Where([](Card c) { return c.IsCode(kFieldSought); })),
            1);
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(first.IsReason(REASON_DISCARD));
  EXPECT_FALSE(board.CanActivate(second));
  // The first end of turn leads into the opponent's turn and the second back to the player's own,
  // where the limit is gone.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(second));
}

TEST(HandIgnitions, SpellSeekerTakesItsSpellFromTheDeckOrGraveyard) {
  for (Location place : {LOCATION_DECK, LOCATION_GRAVE}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kSpellSeeker);
    board.Place(me, LOCATION_HAND, kSpellSought);         // already in the hand
    board.Place(opponent, LOCATION_GRAVE, kSpellSought);  // not mine
    // Checked before the wanted copy is placed: neither a copy in the player's hand nor one in the
    // opponent's Graveyard makes the card usable.
    ASSERT_FALSE(board.CanActivate(c));
    Card spell = board.Place(me, place, kSpellSought);
    board.Activate(c).Resolve();
    EXPECT_TRUE(c.IsReason(REASON_DISCARD));
    EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
    EXPECT_TRUE(board.WasShown(spell, opponent));
  }
}

// The searches and the mill name no player in their declarations: played by the opponent, whose
// player number is not 0.
TEST(HandIgnitions, SearchesAndTheMillAreDeclaredForNoPlayer) {
  struct Case {
    Passcode card, sought;
    Location places;
  };
  // The places differ on purpose: the last card also names the Graveyard in its declaration,
  // although the copy here lies in the Deck.
  for (auto [card, sought, places] :
       {Case{kHeavenlyHerald, CARD_SANCTUARY_SKY, LOCATION_DECK},
        {kFieldSeeker, kFieldSought, LOCATION_DECK},
        {kSpellSeeker, kSpellSought, LOCATION_DECK | LOCATION_GRAVE}}) {
    Board board({.turn_player = opponent});
    Card c = board.Place(opponent, LOCATION_HAND, card);
    board.Place(opponent, LOCATION_DECK, sought);
    board.Activate(c)
        .Inspect([&] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, places); })
        .Resolve();
  }
  // The mill is declared in another way than the searches: with a count of 0 and the number of
  // cards, 1, in the parameter. It therefore gets its own block and check.
  Board board({.turn_player = opponent, .deck = 1});
  Card c = board.Place(opponent, LOCATION_HAND, kServantMiller);
  board.Place(opponent, LOCATION_GRAVE, CARD_SKULL_SERVANT);
  board.Activate(c)
      .Inspect([] {
        std::optional<OperationInfo> mill = Duel::GetOperationInfo(1, CATEGORY_DECKDES);
        // Leaves the lambda when there is no declaration, because the next line reads through the
        // optional and needs a value in it.
        ASSERT_TRUE(mill.has_value());
        EXPECT_EQ(std::tuple(mill->count, mill->player, mill->param), std::tuple(0, PLAYER_0, 1));
      })
      .Resolve();
}

TEST(HandIgnitions, GreeterGivesBothPlayers300OnlyBeforeAnythingIsDone) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kGreeter);
  board.Activate(c).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8300);
  EXPECT_EQ(Duel::GetLP(opponent), 8300);
  EXPECT_TRUE(c.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.CanActivate(c));  // something has been done now

  Board later;
  Card greeter = later.Place(me, LOCATION_HAND, kGreeter);
  // Summoning some other monster counts as having done something, so the card is refused although
  // it has not been used in this duel.
  later.Summon(later.Place(me, LOCATION_HAND)).Resolve();
  EXPECT_FALSE(later.CanActivate(greeter));
}

TEST(HandIgnitions, GreeterIsNotOfferedInMainPhase2) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kGreeter);
  board.ToBattlePhase().Resolve();
  // No card was played on the way here, so the phase is what rules the card out.
  board.ToMainPhase2().Resolve();
  EXPECT_FALSE(board.CanActivate(c));
}

TEST(HandIgnitions, ServantCallerReturnsABanishedCopyOfItself) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kServantCaller);
  Card copy = board.Place(me, LOCATION_REMOVED, kServantCaller);
  // Banished as well, but not a copy, so it must not be open to choice.
  board.Place(me, LOCATION_REMOVED, {.code = 1234567});  // another name
  board.Activate(c).Choose({copy}).Resolve();
  EXPECT_TRUE(c.IsReason(REASON_DISCARD));
  EXPECT_TRUE(copy.IsLocation(LOCATION_GRAVE));
  // Going from banished to the Graveyard carries the reason for a return, which sets it apart from
  // a card sent there. In the Graveyard the copy also answers to the Servant's name, as checked
  // next.
  EXPECT_TRUE(copy.IsReason(REASON_RETURN));
  EXPECT_TRUE(copy.IsCode(CARD_SKULL_SERVANT));
}

TEST(HandIgnitions, ServantCallerSummonsABanishedKingOrLadyByTheChosenMode) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kServantCaller);
  Card lady = board.Place(me, LOCATION_REMOVED, kLady);
  // This banished Servant fits the mode that returns a card to the Graveyard, so both modes are
  // possible and the script has to pick the summon through Option.
  Card servant = board.Place(me, LOCATION_REMOVED, CARD_SKULL_SERVANT);
  board.Activate(c).Option(aux::Stringid(kServantCaller, 2)).Choose({lady}).Resolve();
  EXPECT_TRUE(lady.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(servant.IsLocation(LOCATION_REMOVED));
}

TEST(HandIgnitions, ServantCallerCannotSummonWithoutRoomOrAFaceDownKing) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kServantCaller);
  // A face-down banished card cannot be identified, so this King does not count and no mode is
  // left.
  board.Place(me, LOCATION_REMOVED, kKing, {.position = POS_FACEDOWN});
  EXPECT_FALSE(board.CanActivate(c));
  board.Place(me, LOCATION_REMOVED, kKing);
  // Now a face-up King is there, but five monsters fill the zones. The earlier refusal came from
  // the King's position, this one from the lack of room.
  board.Fill(me, LOCATION_MZONE, 5);
  EXPECT_FALSE(board.CanActivate(c));
}

TEST(HandIgnitions, ServantMillerCountsItselfOnceInTheGraveyard) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kServantMiller);
  board.Place(me, LOCATION_GRAVE, kKing);
  int deck = Duel::GetFieldGroupCount(me, LOCATION_DECK);
  // The King counts for one and the card itself, in the Graveyard by then, for one more: 2 in all,
  // so 2 may be announced and two cards leave the Deck.
  board.Activate(c).Announce(2).Resolve();
  EXPECT_TRUE(c.IsCode(CARD_SKULL_SERVANT));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), deck - 2);
}

TEST(HandIgnitions, ServantMillerMillsNoMoreThanTheDeckHolds) {
  Board board({.deck = 1});
  Card c = board.Place(me, LOCATION_MZONE, kServantMiller);
  // Three Servants would allow 3, but the Deck holds 1, and the smaller number is the limit. The
  // card is played from the field here, so it also works from there.
  board.Fill(me, LOCATION_GRAVE, 3, {.code = CARD_SKULL_SERVANT});
  board.Activate(c).Resolve();  // only 1 may be announced
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), 0);
}

TEST(HandIgnitions, ServantMillerNeedsAServantInTheGraveyardAndMillsOncePerTurnPerName) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kServantMiller);
  Card second = board.Place(me, LOCATION_HAND, kServantMiller);
  // The Lady is not counted as a Servant in the Graveyard, so the card is refused until the
  // Servant is placed below.
  board.Place(me, LOCATION_GRAVE, kLady);
  EXPECT_FALSE(board.CanActivate(first));
  board.Place(me, LOCATION_GRAVE, CARD_SKULL_SERVANT);
  board.Activate(first).Announce(1).Resolve();
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(HandIgnitions, ServantMillerRevivesAnotherServantOncePerTurnPerName) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kServantMiller);
  Card other = board.Place(me, LOCATION_GRAVE, kServantMiller);
  Card king = board.Place(me, LOCATION_GRAVE, kKing);
  board.Place(me, LOCATION_GRAVE, kLady);
  board.Place(me, LOCATION_GRAVE, CARD_SKULL_SERVANT);
  // The card banishes itself and brings back another one. The other copy could still choose among
  // what remains in the Graveyard, so its refusal comes from the limit on the name.
  board.Activate(c).Choose({king}).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(king.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(other));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(other));
}

TEST(HandIgnitions, ThiefTakesAMachineOrDragonUntilTheEndPhase) {
  // Both Types that qualify and one that does not. The player's own Dragon is there in all passes,
  // and the Warrior pass shows that it cannot be the target.
  for (auto [race, offered] :
       {std::tuple(RACE_DRAGON, true), {RACE_MACHINE, true}, {RACE_WARRIOR, false}}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kThief);
    board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON});  // already mine
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.race = race});
    ASSERT_EQ(board.CanActivate(c), offered);
    if (!offered) continue;
    board.Activate(c).Resolve();
    EXPECT_TRUE(c.IsReason(REASON_DISCARD));
    EXPECT_TRUE(theirs.IsControler(me));
    // Control lasts for this turn only: ending it hands the monster back to its owner's side.
    board.EndTurn().Resolve();
    EXPECT_TRUE(theirs.IsControler(opponent));
  }
}

TEST(HandIgnitions, ThiefTakesNothingThatStoppedBeingAMachineOrDragon) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kThief);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.race = RACE_DRAGON});
  board.Activate(c)
      .Meanwhile([&] {
        // The target was a Dragon when it was chosen and is a Warrior at resolution. The Type is
        // looked at again then, so control does not change. The cast is there because the effect's
        // value is passed as a Number.
        step::Give(theirs, theirs, EFFECT_CHANGE_RACE, static_cast<Number>(RACE_WARRIOR));
      })
      .Resolve();
  EXPECT_TRUE(theirs.IsControler(opponent));
}

}  // namespace
