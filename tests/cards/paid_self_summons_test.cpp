/*
 * Drives seven monsters that bring themselves out at a price, together with their later effects,
 * through a simulated duel. A test sets up a Board, asks CanActivate() where a refusal matters,
 * and plays the effect with its choices in the order in which they are asked, ending in Resolve().
 * Triggers are accepted with Trigger(), turned down with Decline(), or required not to appear with
 * NeverOffering(). Meanwhile() changes the field between activation and resolution, which
 * separates what was paid as a cost from what is still checked later. Spare cards are often placed
 * so that a second refusal can only come from a once-per-turn limit.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kLikenessCaller = 1665819, kLevelStepper = 21147203, kHomunculusMaker = 26364381,
                   kTwinTokenZombie = 27198001, kEquipEater = 22091647, kDragonHerald = 19438484,
                   kKnightTwin = 29284413;
// Each token's passcode is the one right after its maker's. The tests find the tokens on the field
// by these codes.
constexpr Passcode kHomunculus = 26364382, kZombieToken = 27198002;

constexpr CardType kEquipSpell = TYPE_SPELL | TYPE_EQUIP;

TEST(PaidSelfSummons, LikenessCallerBanishesALevel7OrHigherCardOncePerTurnPerName) {
  for (auto [level, offered] : {std::pair(7, true), {6, false}}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kLikenessCaller);
    Card second = board.Place(me, LOCATION_HAND, kLikenessCaller);
    Card high = board.Place(me, LOCATION_HAND, {.level = level});
    // A spare of the same Level. After the first one is banished, the second copy could still pay,
    // so its refusal is due to the limit by name.
    board.Place(me, LOCATION_HAND, {.level = level});
    ASSERT_EQ(board.CanActivate(c, 0), offered);
    if (!offered) continue;
    board.Activate(c, 0).Choose({high}).Resolve();
    EXPECT_TRUE(high.IsLocation(LOCATION_REMOVED) && high.IsFaceup());
    EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
    EXPECT_FALSE(board.CanActivate(second, 0));
  }
}

TEST(PaidSelfSummons, LikenessCallerCallsAMonsterSharingTwoOfLevelAtkAndDef) {
  struct Case {
    const char* name;
    Plain deck;
    bool summoned;
  };
  // Measured against a reference of Level 4 with 1000 ATK and 1000 DEF, the first two rows agree
  // in two values and the third in the Level alone. Two matches are enough, whichever two they
  // are.
  for (Case row : {Case{"Level and ATK", {.level = 4, .attack = 1000, .defense = 0}, true},
                   Case{"ATK and DEF", {.level = 3, .attack = 1000, .defense = 1000}, true},
                   Case{"only the Level", {.level = 4, .attack = 900, .defense = 900}, false}}) {
    SCOPED_TRACE(row.name);
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kLikenessCaller);
    Card reference = board.Place(me, LOCATION_MZONE, {.level = 4, .attack = 1000, .defense = 1000});
    Card deck = board.Place(me, LOCATION_DECK, row.deck);
    // A second matching card stays in the Deck, so the later refusal does not come from running
    // out of cards to summon.
    board.Place(me, LOCATION_DECK, row.deck);
    board.Fill(opponent, LOCATION_MZONE, 5);  // their zones do not matter
    ASSERT_EQ(board.CanActivate(c, 1), row.summoned);
    if (!row.summoned) continue;
    board.Activate(c, 1).Choose({reference}).Choose({deck}).Resolve();
    EXPECT_TRUE(deck.IsLocation(LOCATION_MZONE));
    EXPECT_FALSE(board.CanActivate(c, 1));
    // The summoned monster cannot activate its effects, but just for this turn: the lock has to be
    // gone after the turn ends.
    EXPECT_TRUE(deck.IsHasEffect(EFFECT_CANNOT_TRIGGER));
    board.EndTurn().Resolve();
    EXPECT_FALSE(deck.IsHasEffect(EFFECT_CANNOT_TRIGGER));
  }
}

TEST(PaidSelfSummons, LikenessCallerNeverCallsTheReferencesOwnName) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kLikenessCaller);
  // Reference and Deck card share the same default stats as well as the code, so every value
  // matches and the shared name alone stands in the way.
  board.Place(me, LOCATION_MZONE, {.code = 5550001});
  board.Place(me, LOCATION_DECK, {.code = 5550001});
  board.Place(opponent, LOCATION_MZONE);  // a match, but not mine
  EXPECT_FALSE(board.CanActivate(c, 1));
}

TEST(PaidSelfSummons, LikenessCallerFindsNoMatchForALinkAndBothStatsForAnXyz) {
  Plain deck = {.level = 4, .attack = 1000, .defense = 1000};
  // A Link Monster has neither Level nor DEF, which leaves ATK as its one possible match. An Xyz
  // Monster lacks a Level but has ATK and DEF, and those two suffice. The Level given in the setup
  // must not count for either.
  for (auto [type, offered] : {std::pair(TYPE_LINK, false), {TYPE_XYZ, true}}) {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kLikenessCaller);
    board.Place(me, LOCATION_MZONE,
                {.type = type | TYPE_EFFECT, .level = 4, .attack = 1000, .defense = 1000});
    board.Place(me, LOCATION_DECK, deck);
    EXPECT_EQ(board.CanActivate(c, 1), offered);
  }
}

TEST(PaidSelfSummons, LikenessCallerSummonsNothingForATargetTurnedFaceDown) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kLikenessCaller);
  Card reference = board.Place(me, LOCATION_MZONE);
  Card deck = board.Place(me, LOCATION_DECK);
  // The reference is looked at again on resolution. Once it is face-down there is nothing to
  // compare with, and the Deck card stays where it is.
  board.Activate(c, 1)
      .Choose({reference})
      .Meanwhile([&] { Duel::ChangePosition(reference, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(deck.IsLocation(LOCATION_DECK));
}

TEST(PaidSelfSummons, LevelStepperBanishesAnyOtherCardOfTheHandOncePerTurnPerName) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kLevelStepper);
  Card second = board.Place(me, LOCATION_HAND, kLevelStepper);
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  // Another card to banish, so the second copy is held back by the limit by name and not by an
  // empty hand.
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  board.Activate(c, 0).Choose({spell}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(second, 0));
}

TEST(PaidSelfSummons, LevelStepperCallsOneOrTwoLevelsBelowTheOriginalLevel) {
  // The banished monster is printed at Level 5 and stands at 4. One or two below the printed Level
  // gives 4 and 3, the accepted rows. Counting from the current Level would give 3 and 2 and so
  // turn the first and last rows around.
  for (auto [level, offered] :
       std::initializer_list<std::pair<int, bool>>{{4, true}, {3, true}, {5, false}, {2, false}}) {
    SCOPED_TRACE(level);
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kLevelStepper);
    Card banished = board.Place(me, LOCATION_MZONE, {.level = 5});
    step::Give(banished, banished, EFFECT_UPDATE_LEVEL, -1);               // now Level 4
    board.Place(me, LOCATION_DECK, {.race = RACE_FIEND, .level = level});  // another Type
    Card deck = board.Place(me, LOCATION_DECK, {.level = level});
    board.Place(me, LOCATION_DECK, {.level = level});
    ASSERT_EQ(board.CanActivate(c, 1), offered);
    if (!offered) continue;
    // With the spare Deck card above, this leaves both a cost and something to summon for another
    // activation, which must still be refused.
    board.Place(me, LOCATION_MZONE, {.level = 4});  // for a second activation
    board.Activate(c, 1).Choose({banished}).Choose({deck}).Resolve();
    EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(deck.IsLocation(LOCATION_MZONE));
    EXPECT_FALSE(board.CanActivate(c, 1));
  }
}

// Used by the opponent, the Deck summon is declared from that player's Deck.
TEST(PaidSelfSummons, LevelStepperDeclaresTheSummonFromItsPlayersDeck) {
  // Every other card here belongs to the opponent, so an effect that declared its summon for a
  // fixed player instead of its own would fail the inspection.
  Board board({.turn_player = opponent});
  Card c = board.Place(opponent, LOCATION_MZONE, kLevelStepper);
  Card banished = board.Place(opponent, LOCATION_MZONE, {.level = 4});
  Card deck = board.Place(opponent, LOCATION_DECK, {.level = 3});
  board.Activate(c, 1)
      .Choose({banished})
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, opponent, LOCATION_DECK); })
      .Resolve();
  EXPECT_TRUE(deck.IsLocation(LOCATION_MZONE) && deck.IsControler(opponent));
}

TEST(PaidSelfSummons, LevelStepperBanishesNoMonsterAboveLevel4) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kLevelStepper);
  board.Place(me, LOCATION_MZONE, {.level = 5});
  // Level 4 is one below the other monster's 5 and would be a fitting summon, so the refusal rests
  // on the Level of the monster to be banished.
  board.Place(me, LOCATION_DECK, {.level = 4});
  EXPECT_FALSE(board.CanActivate(c, 1));
}

// A monster that fits the cost exactly, 2400 ATK and 1000 DEF. The race is left open, since it has
// no bearing on the cost and lets a test vary its cards.
Plain Strong(Race race = RACE_WARRIOR) { return {.race = race, .attack = 2400, .defense = 1000}; }

TEST(PaidSelfSummons, HomunculusMakerSendsFourFromHandDeckAndField) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kHomunculusMaker);
  // The four cards come from three places: two from the Deck, one from the hand and one face-up
  // from the field. The near misses placed after them differ in one point each.
  Group sent = board.Fill(me, LOCATION_DECK, 2, Strong());
  sent =
      sent + board.Place(me, LOCATION_HAND, Strong()) + board.Place(me, LOCATION_MZONE, Strong());
  board.Place(me, LOCATION_MZONE, Strong(), {.position = POS_FACEDOWN_DEFENSE});  // face-down
  board.Place(me, LOCATION_DECK, {.attack = 2400, .defense = 1100});              // DEF off
  board.Place(me, LOCATION_DECK, {.attack = 2300, .defense = 1000});              // ATK off
  board.Activate(c, 0).Choose(sent).Resolve();
  for (Card card : sent) EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
  Card copy = board.Place(me, LOCATION_HAND, kHomunculusMaker);
  // Four more fitting cards, so the price could be met again and the limit by name is what stops
  // the copy.
  board.Fill(me, LOCATION_DECK, 4, Strong());
  EXPECT_FALSE(board.CanActivate(copy, 0));  // once a turn by name
}

TEST(PaidSelfSummons, HomunculusMakerNeedsFourOthers) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kHomunculusMaker);
  // Three are one short of the price; the fourth, added below, tips the answer.
  board.Fill(me, LOCATION_DECK, 3, Strong());
  EXPECT_FALSE(board.CanActivate(c, 0));
  board.Place(me, LOCATION_DECK, Strong());
  EXPECT_TRUE(board.CanActivate(c, 0));
}

// The large pool: 35 such monsters in the hand and Deck, and 5 more filling the Main Monster Zones.
TEST(PaidSelfSummons, HomunculusMakerOnAFullFieldSendsOneOfItsMonsters) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kHomunculusMaker);
  Group hand = board.Fill(me, LOCATION_HAND, 5, Strong());
  Group deck = board.Fill(me, LOCATION_DECK, 30, Strong(RACE_FIEND));
  Group field = board.Fill(me, LOCATION_MZONE, 5, Strong(RACE_DRAGON));
  // With all five zones taken, at least one of the four sent cards must come from the field. Once
  // three have been picked elsewhere, the last choice is narrowed to the five monsters there.
  board.Activate(c, 0)
      .Choose({hand[0], deck[0], deck[1]})
      .Offering({field[0], field[1], field[2], field[3], field[4]})
      .Choose({field[2]})
      .Resolve();
  for (Card sent : {hand[0], deck[0], deck[1], field[2]})
    EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
}

TEST(PaidSelfSummons, HomunculusMakerTradesASpellOnEachSideForATokenOnEachSide) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kHomunculusMaker);
  Card mine = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL});
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL});  // for a second activation
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  board.Activate(c, 0).Choose({mine, theirs}).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE) && theirs.IsLocation(LOCATION_GRAVE));
  // Both tokens belong to the player who used the effect, even the one standing on the opponent's
  // side, and both arrive in face-up Defense Position.
  for (Player side : {me, opponent}) {
    Group tokens = Duel::GetMatchingGroup(
        Own(side, LOCATION_MZONE).Where([](Card t) { return t.IsCode(kHomunculus); }));
    ASSERT_EQ(tokens.size(), 1);
    EXPECT_TRUE(tokens.GetFirst().IsPosition(POS_FACEUP_DEFENSE));
    EXPECT_TRUE(tokens.GetFirst().IsOwner(me));
  }
  EXPECT_EQ(c.GetAttack(), 2500 + 1600);
  EXPECT_FALSE(board.CanActivate(c, 0));
  // The gain of 1600 has to survive the negation of the monster's effects, so it must not be tied
  // to them still being active.
  board.Do(opponent, [&](const Call& call) { c.NegateEffects(call.Handler()); }).Resolve();
  EXPECT_EQ(c.GetAttack(), 2500 + 1600);
}

TEST(PaidSelfSummons, HomunculusMakerNeedsASpellOnEachSideAndNoOneAtATimeRule) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kHomunculusMaker);
  board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL});
  // Two Spells on one side do not stand in for one on each side. The refusal turns once the
  // opponent has a card too.
  board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL});
  EXPECT_FALSE(board.CanActivate(c, 0));
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  EXPECT_TRUE(board.CanActivate(c, 0));
  // This puts the player under the rule that monsters cannot be Special Summoned two or more at a
  // time. The effect makes two tokens together, so it may not be activated.
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  EXPECT_FALSE(board.CanActivate(c, 0));
}

// The tokens are LIGHT: a rule against summoning LIGHT monsters keeps the effect back.
TEST(PaidSelfSummons, HomunculusMakerCannotActivateWhileItsTokensCannotBeSummoned) {
  // The WIND run is the control: a lock that does not touch the tokens must leave the effect
  // available, so it is the attribute that is asked about and not the mere presence of a lock.
  for (Attribute locked : {ATTRIBUTE_LIGHT, ATTRIBUTE_WIND}) {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kHomunculusMaker);
    board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL});
    board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
    board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON).SetTarget([locked](Effect, Card m) {
      return m.IsAttribute(locked);
    });
    EXPECT_EQ(board.CanActivate(c, 0), locked != ATTRIBUTE_LIGHT) << +locked;
  }
}

TEST(PaidSelfSummons, HomunculusMakerTurnedFaceDownMeanwhileGainsNothing) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kHomunculusMaker);
  Card mine = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL});
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  // Turning face-down does not stop the tokens, as the count on the opponent's side shows. The
  // attack gain is lost for good, though: turned up again, the monster has its plain 2500.
  board.Activate(c, 0)
      .Choose({mine, theirs})
      .Meanwhile([&] { Duel::ChangePosition(c, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 1);
  Duel::ChangePosition(c, POS_FACEUP_ATTACK);
  EXPECT_EQ(c.GetAttack(), 2500);
}

TEST(PaidSelfSummons, HomunculusMakerStillMakesTokensWhenOneTargetIsLeft) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kHomunculusMaker);
  Card mine = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL});
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  // One of the two targets escapes to the hand before resolution. The other is still sent to the
  // Graveyard, and that is enough for the tokens to be made.
  board.Activate(c, 0)
      .Choose({mine, theirs})
      .Meanwhile([&] { Duel::SendtoHand(theirs, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 1);
}

TEST(PaidSelfSummons, TwinTokenZombieTributesTwoFromAFullFieldAndFromTheGraveyard) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kTwinTokenZombie);
  Card second = board.Place(me, LOCATION_HAND, kTwinTokenZombie);
  Group fodder = board.Fill(me, LOCATION_MZONE, 5);
  // Every zone is taken when the effect is activated, so the room comes from the two tributes.
  // Three of the five stay behind, which means the second copy could pay and is refused by its
  // name.
  board.Activate(c).Choose({fodder[0], fodder[1]}).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(fodder[0].IsLocation(LOCATION_GRAVE) && fodder[1].IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(PaidSelfSummons, TwinTokenZombiePiercesOnlyWhenItCameFromTheGraveyard) {
  for (Location from : {LOCATION_GRAVE, LOCATION_HAND}) {
    Board board;
    Card c = board.Place(me, from, kTwinTokenZombie);
    Group fodder = board.Fill(me, LOCATION_MZONE, 2);
    board.Activate(c).Choose(fodder).Resolve();
    Card wall =
        board.Place(opponent, LOCATION_MZONE, {.defense = 2000}, {.position = POS_FACEUP_DEFENSE});
    board.Attack(c, wall).Resolve();
    // From the Graveyard the attack goes through a defense of 2000 for 400, leaving 7600. From the
    // hand the same battle does no damage.
    EXPECT_EQ(Duel::GetLP(opponent), from == LOCATION_GRAVE ? 7600 : 8000);
  }
}

TEST(PaidSelfSummons, TwinTokenZombieLeavesTwoTokensWhenDestroyed) {
  // The trigger is optional: accepted it leaves two tokens, declined it leaves none.
  for (bool accept : {true, false}) {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kTwinTokenZombie);
    Play play = board.Destroy(opponent, c).By(me);
    if (accept) {
      play.Trigger(c).Resolve();
    } else {
      play.Decline(c).Resolve();
    }
    EXPECT_EQ(Duel::GetMatchingGroupCount(Own(me, LOCATION_MZONE).Where([](Card t) {
                return t.IsCode(kZombieToken) && t.IsFaceup();
              })),
              accept ? 2 : 0);
  }
}

TEST(PaidSelfSummons, TwinTokenZombieAsksWhetherFireZombieTokensMayBeSummoned) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kTwinTokenZombie);
  board
      .Do(me,
          [](const Call& call) {
            // The lock fits one profile exactly: FIRE Zombie, Level 2, 500 ATK and 500 DEF. The
            // trigger is withheld only if it asks about a monster with just these values; with any
            // other the lock would not apply and it would be offered.
            step::LockSpecialSummons(call, [](Card m) {
              return m.IsRace(RACE_ZOMBIE) && m.IsAttribute(ATTRIBUTE_FIRE) && m.IsLevel(2) &&
                     m.IsAttack(500) && m.IsDefense(500);
            });
          })
      .Resolve();
  board.Destroy(opponent, c).NeverOffering(c).Resolve();
}

TEST(PaidSelfSummons, TwinTokenZombieMakesNoTokensWhenSentAwayOrOneAtATime) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kTwinTokenZombie);
  board.SendToGrave(me, c).NeverOffering(c).Resolve();

  // A separate duel, so the first monster's trip to the Graveyard has no part in it. Here the
  // destruction does happen, but two tokens cannot arrive while summons are limited to one at a
  // time.
  Board locked;
  Card zombie = locked.Place(me, LOCATION_MZONE, kTwinTokenZombie);
  locked.Affect(me, CARD_BLUEEYES_SPIRIT);
  locked.Destroy(opponent, zombie).NeverOffering(zombie).Resolve();
}

// Places an Equip Spell for the player and attaches it to the monster. The card returned is the
// Spell, so a test can follow where it goes or name it as the cost.
Card FaceupEquipSpell(Board& board, Player player, Card monster) {
  return board.Equip(board.Place(player, LOCATION_SZONE, {.type = kEquipSpell}), monster);
}

TEST(PaidSelfSummons, EquipEaterBanishesAnEquipSpellAndMarksItsSummon) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kEquipEater);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});  // not an Equip Spell
  // A face-down Equip Spell is not accepted as payment, so together with the ordinary Spell above
  // there is nothing to banish yet.
  board.Place(me, LOCATION_SZONE, {.type = kEquipSpell}, {.position = POS_FACEDOWN});
  EXPECT_FALSE(board.CanActivate(c, 0));
  Card equip = board.Place(me, LOCATION_GRAVE, {.type = kEquipSpell});
  board.Activate(c, 0).Resolve();
  EXPECT_TRUE(equip.IsLocation(LOCATION_REMOVED));
  // The summon carries its own mark, which sets it apart from a Special Summon by some other card.
  EXPECT_TRUE(c.IsSummonType(kOwnEffectSummon));
  Card second = board.Place(me, LOCATION_HAND, kEquipEater);
  board.Place(me, LOCATION_GRAVE, {.type = kEquipSpell});
  EXPECT_FALSE(board.CanActivate(second, 0));  // once per turn per name
}

TEST(PaidSelfSummons, EquipEaterPicksItsEquipSpellAndStaysWhenItLeftTheHand) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kEquipEater);
  Card equip = board.Place(me, LOCATION_GRAVE, {.type = kEquipSpell});
  // A face-up Equip Spell on the field is a second candidate, so the player has to choose, and the
  // one not picked must remain.
  Card kept = FaceupEquipSpell(board, me, board.Place(me, LOCATION_MZONE));
  board.Activate(c, 0)
      .Choose({equip})
      .Meanwhile([&] { Duel::SendtoGrave(c, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(equip.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(kept.IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
}

TEST(PaidSelfSummons, EquipEaterAbsorbsAMonsterWhenItAttacksOnlyOneAtATime) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kEquipEater);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  // The monster taken is not the one being attacked, so the choice is not bound to the battle. Its
  // 500 ATK is added to the eater's 1900.
  board.Attack(c, theirs).Trigger(c).Choose({other}).Resolve();
  EXPECT_EQ(other.GetEquipTarget(), c);
  EXPECT_EQ(c.GetAttack(), 1900 + 500);
  // Two turn ends lead back to the player's own turn and clear the limit for the turn. That the
  // effect is still not offered comes from the monster already equipped.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Attack(c).NeverOffering(c).Resolve();
}

// Banished and returned at the start of the Damage Step, by the cost of its own trigger before the
// absorption is offered or while the absorption waits, the eater is a new card and no attacker,
// though the battle still names it: it absorbs nothing.
TEST(PaidSelfSummons, EquipEaterThatCameBackANewCardAbsorbsNothing) {
  for (bool waiting : {false, true}) {
    SCOPED_TRACE(waiting ? "while it waits" : "before it is offered");
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kEquipEater);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    if (waiting) {
      board.Attack(c, theirs)
          .Trigger(c)
          .Meanwhile([&] { BanishAndReturn(c); })
          .NoLongerOffering(c)
          .Resolve();
    } else {
      board.MovesItselfOn(c, EVENT_BATTLE_START, BanishAndReturnItself, /*forced=*/true);
      board.Attack(c, theirs).Forced(c).NoLongerOffering(c).Resolve();
    }
    EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
    // The monster is back on the field in both runs, so its location tells nothing. The empty
    // equip count and the untouched target show that the absorption did not happen.
    EXPECT_EQ(c.GetEquipCount(), 0);
    EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
  }
}

TEST(PaidSelfSummons, EquipEaterAbsorbsOncePerTurnPerName) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kEquipEater);
  Card second = board.Place(me, LOCATION_MZONE, kEquipEater);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card third = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(c, theirs).Trigger(c).Choose({other}).Resolve();
  EXPECT_EQ(other.GetEquipTarget(), c);
  // The second eater carries nothing and still has monsters to take, so its silence comes from the
  // limit shared by name.
  board.Attack(second, third).NeverOffering(second).Resolve();
}

TEST(PaidSelfSummons, EquipEaterAbsorbsOnlyWithAZoneOfItsPlayersFree) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kEquipEater);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  // An absorbed monster needs a Spell and Trap Zone on the eater's side. These five cards fill
  // them, and the opponent's empty zones do not help.
  board.Fill(me, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Attack(c, theirs).NeverOffering(c).Resolve();
}

TEST(PaidSelfSummons, EquipEaterNegatesOncePerTurnPerName) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kEquipEater);
  Card second = board.Place(me, LOCATION_MZONE, kEquipEater);
  Card sent = FaceupEquipSpell(board, me, c);
  // The second eater has an Equip Spell of its own. The cost is therefore in reach, and the limit
  // by name is what keeps it from answering.
  FaceupEquipSpell(board, me, second);
  board.Activate(board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500)))
      .Respond(c)
      .Choose(sent)
      .Resolve();
  board.Activate(board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500)))
      .NeverOffering(second)
      .Resolve();
  // The first recovery was negated and the second went through: 8000 + 500 = 8500. Two recoveries
  // would give 9000.
  EXPECT_EQ(Duel::GetLP(opponent), 8500);
}

TEST(PaidSelfSummons, EquipEaterNegatesAnyMonsterEffectBySendingAnEquipCard) {
  // The eater answers the player's own monster effects as well as the opponent's. In both runs the
  // activated card ends in the Graveyard and its 500 is not gained.
  for (Player activator : {opponent, me}) {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kEquipEater);
    Card equip = FaceupEquipSpell(board, me, c);
    Card quick = board.PlaceQuick(activator, TYPE_MONSTER, action::Recover(500));
    board.Activate(quick).Respond(c).Resolve();
    EXPECT_TRUE(equip.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(quick.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetLP(activator), 8000);
  }
}

TEST(PaidSelfSummons, EquipEaterDoesNotAnswerASpell) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kEquipEater);
  // The cost is at hand, so the missing offer is down to the activated card being a Spell and not
  // a monster.
  FaceupEquipSpell(board, me, c);
  Card spell = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(500));
  board.Activate(spell).NeverOffering(c).Resolve();
}

// Adds a Fusion Dragon to the player's Extra Deck. The default of 3000 ATK meets what the herald
// asks for; a test passes a lower value for a Dragon that must not count, and varies the code for
// different names.
Card ExtraDragon(Board& board, Passcode code, int attack = 3000) {
  return board.Place(
      me, LOCATION_EXTRA,
      {.code = code, .type = TYPE_FUSION | TYPE_EFFECT, .race = RACE_DRAGON, .attack = attack});
}

TEST(PaidSelfSummons, DragonHeraldRevealsThreeDragonsOfDifferentNames) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kDragonHerald);
  Group dragons = ExtraDragon(board, 5550011) + ExtraDragon(board, 5550012);
  // A third Dragon but a repeated name, so there are still two different names to show.
  ExtraDragon(board, 5550012);
  EXPECT_FALSE(board.CanActivate(c));  // two names
  ExtraDragon(board, 5550013, 2900);
  EXPECT_FALSE(board.CanActivate(c));  // the third is too weak
  dragons = dragons + ExtraDragon(board, 5550013);
  Card second = board.Place(me, LOCATION_HAND, kDragonHerald);
  board.Activate(c).Choose(dragons).Resolve();
  for (Card dragon : dragons) EXPECT_TRUE(board.WasShown(dragon, opponent));
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(PaidSelfSummons, DragonHeraldNeedsNoMoreThanThreeDragons) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kDragonHerald);
  // Exactly three fitting Dragons: the reveal has to work with none to spare.
  Group dragons =
      ExtraDragon(board, 5550011) + ExtraDragon(board, 5550012) + ExtraDragon(board, 5550013);
  board.Activate(c).Choose(dragons).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
}

// A full Extra Deck of such Dragons, three copies of each of five names: three of different names
// are shown.
TEST(PaidSelfSummons, DragonHeraldRevealsThreeNamesFromAFullExtraDeck) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kDragonHerald);
  Group dragons;
  for (int copy = 0; copy < 3; ++copy) {
    for (Passcode name = 5550011; name <= 5550015; ++name) {
      dragons.AddCard(ExtraDragon(board, name));
    }
  }
  // The list holds the five names in order, once per copy, so the name is the index modulo 5.
  // Indexes 0, 6 and 12 are the first, second and third names, each from a different copy.
  Group shown = Group(dragons[0]) + dragons[6] + dragons[12];
  board.Activate(c).Choose(shown).Resolve();
  // Checked card by card, so another copy of a shown name must not count as shown.
  for (Card dragon : dragons) EXPECT_EQ(board.WasShown(dragon, opponent), shown.IsContains(dragon));
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
}

TEST(PaidSelfSummons, DragonHeraldShieldsAnExtraDeckDragonFromTheOpponent) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kDragonHerald);
  board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON});  // from the Main Deck
  Card dragon =
      board.Place(me, LOCATION_MZONE, {.type = TYPE_SYNCHRO | TYPE_EFFECT, .race = RACE_DRAGON});
  int targeted = 0;
  // Counts how often the Dragon becomes a target. The effect must target it properly, and once,
  // which the protection checked later would not reveal.
  DuelWatcher(dragon, EVENT_BECOME_TARGET)
      .SetOperation([&targeted](const Call&) { ++targeted; })
      .RegisterFor(me);
  Card answer = board.Place(opponent, LOCATION_MZONE);  // answers this card's effect alone
  // This could respond to the herald's effect and to no other. That it is not offered shows that
  // the opponent may not chain to the activation.
  Quick(answer, LOCATION_MZONE, EVENT_CHAINING)
      .SetCondition([](const Call& call) { return call.re.GetHandler().IsCode(kDragonHerald); })
      .Does(action::Recover(100))
      .Register();
  Card after = board.Place(me, LOCATION_HAND);
  board.SendToGraveAmidEffect(me, c, after).Trigger(c).NeverOffering(answer).Resolve();
  EXPECT_EQ(targeted, 1);
  // The same question is put from both sides: the opponent's effect cannot target the Dragon,
  // while the player's own still can.
  board
      .Do(opponent,
          [dragon](const Call& call) { EXPECT_FALSE(dragon.IsCanBeEffectTarget(call.e)); })
      .Resolve();
  board.Do(me, [dragon](const Call& call) { EXPECT_TRUE(dragon.IsCanBeEffectTarget(call.e)); })
      .Resolve();
  Card second = board.Place(me, LOCATION_MZONE, kDragonHerald);  // once per turn per name
  board.SendToGrave(me, second).NeverOffering(second).Resolve();
}

TEST(PaidSelfSummons, KnightTwinTakesTheNameOfTheKnightItSent) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kKnightTwin);
  Card second = board.Place(me, LOCATION_HAND, kKnightTwin);
  Card king = board.Place(me, LOCATION_DECK, CARD_KING_KNIGHT);
  // A second knight remains in the Deck after the first is sent, so the other copy is refused by
  // its name and not for lack of a cost.
  board.Place(me, LOCATION_DECK, CARD_QUEEN_KNIGHT);
  board.Activate(c, 0).Choose({king}).Resolve();
  EXPECT_TRUE(king.IsLocation(LOCATION_GRAVE));
  // The name follows the card that was sent, not a fixed one, and it reverts when the turn ends.
  EXPECT_TRUE(c.IsCode(CARD_KING_KNIGHT));
  EXPECT_FALSE(board.CanActivate(second, 0));
  board.EndTurn().Resolve();
  EXPECT_TRUE(c.IsCode(kKnightTwin));
}

TEST(PaidSelfSummons, KnightTwinTradesALightWarriorForItselfAtTheEndPhase) {
  for (bool accept : {true, false}) {
    Board board;
    Card c = board.Place(me, LOCATION_GRAVE, kKnightTwin);
    Card warrior = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_LIGHT});
    // A DARK monster beside the LIGHT one does not qualify, which leaves a single target and no
    // choice to make.
    board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK});
    Play play = board.EndTurn();
    if (accept) {
      play.Trigger(c).Resolve();
    } else {
      play.Decline(c).Resolve();
    }
    EXPECT_EQ(c.IsLocation(LOCATION_HAND), accept);
    EXPECT_EQ(warrior.IsLocation(LOCATION_DECK), accept);
  }
}

TEST(PaidSelfSummons, KnightTwinThatLeftTheGraveyardIsNotAdded) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kKnightTwin);
  Card warrior = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_LIGHT});
  board.EndTurn()
      .Trigger(c)
      .Meanwhile([&] { Duel::Remove(c, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(warrior.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED));
}

TEST(PaidSelfSummons, KnightTwinStaysWhenItsTargetDidNotReachTheDeck) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kKnightTwin);
  Card warrior = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_LIGHT});
  board.EndTurn()
      .Trigger(c)
      .Meanwhile([&] { Duel::Remove(warrior, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
}

}  // namespace
