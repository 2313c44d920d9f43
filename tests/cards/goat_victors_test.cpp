/*
 * Plays short scripted duels under DUEL_MODE_GOAT and checks what a group of monsters does when it
 * is summoned and when it destroys another monster in battle. A test builds a Board, places cards
 * straight into their zones and starts an action such as Attack or SpecialSummon. The expected
 * answers are chained on in the order the duel asks for them, and Resolve comes last, before
 * results are read through Card or Duel. Looped tests build a new Board for each case, so life
 * points, hands and spent attacks do not carry over.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr BoardOptions kGoat = {.mode = DUEL_MODE_GOAT};
constexpr Lying kDefending = {.position = POS_FACEUP_DEFENSE};
// The list in ADestroyingAttackIsFollowedByOneMore writes this number out, and the test compares
// it with this constant to single out the monster that attacks again whichever attribute it
// destroyed.
constexpr Passcode kLightAndDark = 504700118;

int HandSize(Player player) { return Duel::GetFieldGroupCount(player, LOCATION_HAND); }

// The cost is two Water monsters from the Graveyard. With one there, a Water monster on the field
// does not make up the second, and a Normal Summon is refused as well. Once the second arrives,
// cancelling the choice costs nothing and leaves the summon open for another try in the same turn.
TEST(GoatVictors, TwoWaterMonstersAreBanishedForTheSummonUnlessItIsCancelled) {
  Board board(kGoat);
  Card monster = board.Place(me, LOCATION_HAND, 504700001);
  Card first = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WATER});
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
  board.Place(me, LOCATION_GRAVE);
  EXPECT_FALSE(board.CanSpecialSummon(monster) || board.CanSummon(monster));
  Card second = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WATER});
  board.SpecialSummon(monster).ChooseNothing().Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND) && first.IsLocation(LOCATION_GRAVE));
  board.SpecialSummon(monster).Choose({first, second}).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(first.IsLocation(LOCATION_REMOVED) && second.IsLocation(LOCATION_REMOVED));
}

TEST(GoatVictors, ThePairNeedsALightADarkAndAFreeZone) {
  Board board(kGoat);
  Card monster = board.Place(me, LOCATION_HAND, kLightAndDark);
  // Two Light monsters are not a pair: the cost wants one of each attribute.
  Group lights = board.Fill(me, LOCATION_GRAVE, 2, {.attribute = ATTRIBUTE_LIGHT});
  EXPECT_FALSE(board.CanSpecialSummon(monster));
  Card dark = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK});
  // The pair is there now, but five monsters fill the zones and banishing from the Graveyard frees
  // none, so the summon has to wait until row[0] is destroyed.
  Group row = board.Fill(me, LOCATION_MZONE, 5);
  EXPECT_FALSE(board.CanSpecialSummon(monster));
  board.Destroy(me, row[0]).Resolve();
  board.SpecialSummon(monster).Choose({lights[1], dark}).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE) && dark.IsLocation(LOCATION_REMOVED));
}

// Equal attack destroys both monsters, and the effect must still work for a victor that is itself
// in the Graveyard. The opponent's next draw is skipped, mine is not, and their following one is
// normal again, so three turn ends leave one card in each hand.
TEST(GoatVictors, OneDrawPhaseIsSkippedEvenIfBothMonstersFall) {
  Board board(kGoat);
  Card monster = board.Place(me, LOCATION_MZONE, 504700001);
  board.Attack(monster, board.Place(opponent, LOCATION_MZONE, {.attack = monster.GetAttack()}))
      .Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  board.EndTurn().Resolve();
  EXPECT_EQ(HandSize(opponent), 0);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(HandSize(me), 1);
  EXPECT_EQ(HandSize(opponent), 1);
}

TEST(GoatVictors, APaidSummonNeedsTheNamedCardAndForbidsThatTurnsAttack) {
  for (Passcode code : {504700021, 504700083}) {
    Board board(kGoat);
    Card monster = board.Place(me, LOCATION_HAND, code);
    // A copy in the Graveyard, used below to check that it is not Summonable there even while the
    // named card is face-up.
    Card buried = board.Place(me, LOCATION_GRAVE, code);
    EXPECT_FALSE(board.CanSpecialSummon(monster));
    // This card, face-up on the opponent's side, opens the summon, which costs 500 life points:
    // 8000 - 500 = 7500.
    board.Place(opponent, LOCATION_SZONE, 53569894, {.position = POS_FACEUP});
    board.SpecialSummon(monster).Resolve();
    EXPECT_EQ(Duel::GetLP(me), 7500);
    board.Do(me, [&](const Call& call) { EXPECT_FALSE(step::Summonable(call)(buried)); }).Resolve();
    EXPECT_FALSE(board.CanAttack(monster));
    // Two turn ends lead back to my own turn, where the ban on attacking has run out.
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    EXPECT_TRUE(board.CanAttack(monster));
  }
}

// Half is rounded up and taken from the base value: 1801 / 2 = 900.5 gives 901 for the first code,
// 1001 / 2 = 500.5 gives 501 for the second. Counting the 200 added by the Affect calls would give
// 1001 or 601 instead, so the two sources cannot be confused.
TEST(GoatVictors, OnlyADestroyedDefenderGivesHalfItsBaseStatisticAsDamage) {
  for (auto [code, damage] : {std::pair{504700021, 901}, {504700083, 501}}) {
    Board board(kGoat);
    Card first = board.Place(me, LOCATION_MZONE, code);
    Card second = board.Place(me, LOCATION_MZONE, code);
    Card defender =
        board.Place(opponent, LOCATION_MZONE, {.attack = 1801, .defense = 1001}, kDefending);
    board.Affect(defender, EFFECT_UPDATE_ATTACK, 200);
    board.Affect(defender, EFFECT_UPDATE_DEFENSE, 200);
    // This one stands in Attack Position with the attacker's own attack, so the battle itself
    // deals no damage, and the effect must add none because it was not defending.
    Card equal =
        board.Place(opponent, LOCATION_MZONE, {.attack = second.GetAttack(), .defense = 600});
    board.Attack(first, defender).Resolve();
    board.Attack(second, equal).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - damage);
  }
}

// The victim's own trigger is the probe: it deals me 100 on reaching the Graveyard, so 8000 means
// it was negated and 7900 that it was not. Negation needs both the Earth attribute and a victor
// still standing; the second row removes the victor through equal attack, the third removes the
// attribute.
TEST(GoatVictors, TheVictimStaysNegatedIfTheVictorSurvivesBesideAnEarthMonster) {
  struct Case {
    Attribute attribute;
    bool both_fall, negated;
  };
  for (Case row : {Case{ATTRIBUTE_EARTH, false, true},
                   {ATTRIBUTE_EARTH, true, false},
                   {ATTRIBUTE_FIRE, false, false}}) {
    Board board(kGoat);
    Card monster = board.Place(me, LOCATION_MZONE, 504700036);
    Card victim = board.Place(opponent, LOCATION_MZONE,
                              {.type = TYPE_EFFECT,
                               .attribute = row.attribute,
                               .attack = row.both_fall ? monster.GetAttack() : 0});
    ForcedTrigger(victim, EVENT_TO_GRAVE).Does(action::DamageOpponent(100)).Register();
    board.Attack(monster, victim).Resolve();
    EXPECT_EQ(Duel::GetLP(me), row.negated ? 8000 : 7900);
  }
}

TEST(GoatVictors, ADestroyingAttackIsFollowedByOneMore) {
  for (Passcode code : {504700036, 504700053, 504700107, 504700118}) {
    for (bool wind : {true, false}) {
      SCOPED_TRACE(testing::Message() << code << " " << wind);
      Board board(kGoat);
      Card monster = board.Place(me, LOCATION_MZONE, code);
      // Three victims leave one to spare, so the count tells the outcomes apart: 3 - 2 = 1 with
      // the further attack, 3 - 1 = 2 without it.
      Group victims = board.Fill(opponent, LOCATION_MZONE, 3,
                                 {.attribute = wind ? ATTRIBUTE_WIND : ATTRIBUTE_DARK});
      bool again = wind || code == kLightAndDark;
      Play play = board.Attack(monster, victims[0]);
      (again ? play.Trigger(monster).Choose(victims[1]) : play.NeverOffering(monster)).Resolve();
      EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), again ? 1 : 2);
    }
  }
}

// The monster is the one attacked here, and the further attack belongs to an attack of its own.
TEST(GoatVictors, ADefenderGetsNoFurtherAttack) {
  Board board(kGoat);
  Card defender = board.Place(opponent, LOCATION_MZONE, kLightAndDark);
  board.Attack(board.Place(me, LOCATION_MZONE), defender).NeverOffering(defender).Resolve();
}

TEST(GoatVictors, FireGivesAttackAndWaterLocksControl) {
  Board board(kGoat);
  Card gainer = board.Place(me, LOCATION_MZONE, 504700053);
  Card locked = board.Place(me, LOCATION_MZONE, 504700107);
  // Face-down, this Fire monster must not count, neither now nor when the face-up one arrives: the
  // gain is then 500, not 1000.
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE},
              {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_EQ(gainer.GetAttack(), gainer.GetBaseAttack());
  EXPECT_TRUE(locked.IsAbleToChangeControler());
  board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
  EXPECT_EQ(gainer.GetAttack(), gainer.GetBaseAttack() + 500);
  EXPECT_TRUE(locked.IsAbleToChangeControler());
  // One Water monster on the opponent's side is enough to lock control; the Fire one before it was
  // not.
  board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
  EXPECT_FALSE(locked.IsAbleToChangeControler());
}

TEST(GoatVictors, BanishingAndAttackingExcludeEachOther) {
  Board board(kGoat);
  Card banisher = board.Place(me, LOCATION_MZONE, kLightAndDark);
  Card attacker = board.Place(me, LOCATION_MZONE, kLightAndDark);
  Card victim = board.Place(opponent, LOCATION_MZONE);
  // The choice covers both sides of the field and includes the banisher itself.
  board.Activate(banisher).Offering({banisher, attacker, victim}).Choose(victim).Resolve();
  EXPECT_TRUE(victim.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(board.CanActivate(banisher));
  EXPECT_FALSE(board.CanAttack(banisher));
  // The only opposing monster is banished, so this attack destroys nothing and earns no second
  // one. Having attacked is still enough to shut off the effect in Main Phase 2.
  board.Attack(attacker).NeverOffering(attacker).Resolve();
  board.ToMainPhase2().Resolve();
  EXPECT_FALSE(board.CanActivate(attacker));
}

TEST(GoatVictors, OpposingInsectsMustStandAndEachOneDestroyedAddsAttack) {
  Board board(kGoat);
  Card monster = board.Place(me, LOCATION_MZONE, 504700061);
  // Two extra attacks make three, one for each of the two Insects and one for the other monster.
  board.Affect(monster, EFFECT_EXTRA_ATTACK, 2);
  Card mine = board.Place(me, LOCATION_MZONE, {.race = RACE_INSECT}, kDefending);
  Group insects = board.Fill(opponent, LOCATION_MZONE, 2, {.race = RACE_INSECT}, kDefending);
  Card other = board.Place(opponent, LOCATION_MZONE, {}, kDefending);
  // The forced change of position shows once the board settles. It reaches the opponent's Insects,
  // not my own Insect nor the opponent's other monster.
  board.Settle().Resolve();
  EXPECT_TRUE(insects[0].IsAttackPos() && mine.IsDefensePos() && other.IsDefensePos());
  // All three are attacked, but the gain counts the Insects alone: 2 * 500 = 1000.
  for (Card victim : insects + other) board.Attack(monster, victim).Resolve();
  EXPECT_EQ(monster.GetAttack(), monster.GetBaseAttack() + 1000);
}

// With three cards in the Deck one is drawn, two remain, and the held card goes beneath them at
// index 2 from the top. With an empty Deck nothing is drawn, so no card is asked for and index 2
// gives an empty Card. The hand ends at 1 both ways: 1 + 1 - 1, or untouched.
TEST(GoatVictors, ACardGoesUnderTheDeckOnlyAfterADraw) {
  for (int deck : {3, 0}) {
    Board board({.mode = DUEL_MODE_GOAT, .deck = deck});
    Card monster = board.Place(me, LOCATION_MZONE, 504700076);
    Card held = board.Place(me, LOCATION_HAND);
    Play play = board.Attack(monster, board.Place(opponent, LOCATION_MZONE));
    (deck ? play.Choose(held) : play).Resolve();
    EXPECT_EQ(HandSize(me), 1);
    EXPECT_EQ(Duel::GetDecktopGroup(me, 3)[2], deck ? held : Card());
  }
}

TEST(GoatVictors, TheVictimIsBanishedFromTheFieldAndASurvivorIsNot) {
  Board board(kGoat);
  Card monster = board.Place(me, LOCATION_MZONE, 504700079);
  // One extra attack allows both battles. The wall has to come first, because the second battle
  // destroys the attacker too.
  board.Affect(monster, EFFECT_EXTRA_ATTACK, 1);
  Card wall = board.Place(opponent, LOCATION_MZONE, {.defense = 3000}, kDefending);
  Card victim = board.Place(opponent, LOCATION_MZONE, {.attack = monster.GetAttack()});
  board.Attack(monster, wall).Resolve();
  board.Attack(monster, victim).Resolve();
  EXPECT_TRUE(wall.IsOnField() && monster.IsLocation(LOCATION_GRAVE));
  // The previous location proves that the victim went straight from the field, with no stop in the
  // Graveyard.
  EXPECT_TRUE(victim.IsLocation(LOCATION_REMOVED) && victim.IsPreviousLocation(LOCATION_MZONE));
}

// The victor gone from the battle while its trigger waits (banished and returned, a new card, or
// sent to the hand) banishes nothing: the victim goes to the Graveyard as the battle sends it;
// turned face-down and back it is still in the battle, and banishes.
TEST(GoatVictors, TheVictorThatLeftTheBattleBanishesNothing) {
  struct Case {
    const char* what;
    // Applied to the victor while its trigger waits to resolve.
    void (*befalls)(Card);
    bool banished;
  };
  const Case cases[] = {
      {kBanishedAndReturned.what, kBanishedAndReturned.befalls, false},
      {"sent to the hand", [](Card card) { Duel::SendtoHand(card, REASON_EFFECT); }, false},
      {kTurnedFaceDownAndUp.what, kTurnedFaceDownAndUp.befalls, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Board board(kGoat);
    Card monster = board.Place(me, LOCATION_MZONE, 504700079);
    Card victim = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
    board.Attack(monster, victim).Forced(monster).Meanwhile([&] { c.befalls(monster); }).Resolve();
    EXPECT_TRUE(victim.IsLocation(c.banished ? LOCATION_REMOVED : LOCATION_GRAVE));
  }
}

TEST(GoatVictors, EachVictoryCostsAttackAndThereIsNoDirectAttack) {
  Board board(kGoat);
  Card monster = board.Place(me, LOCATION_MZONE, 504700152);
  // Three attacks are allowed and two are used, so the refusal at the end comes from the empty
  // field and not from a spent count. Each victory costs 200: 2 * 200 = 400.
  board.Affect(monster, EFFECT_EXTRA_ATTACK, 2);
  for (Card victim : board.Fill(opponent, LOCATION_MZONE, 2))
    board.Attack(monster, victim).Resolve();
  EXPECT_EQ(monster.GetAttack(), monster.GetBaseAttack() - 400);
  EXPECT_FALSE(board.CanAttack(monster));
}

// The change is given with no face-up test: turned face-down before it resolves, each victor has
// its change once flipped.
TEST(GoatVictors, AVictorTurnedFaceDownFirstHasItsChangeOnceFlipped) {
  // Both codes meet an Insect, which the first needs for its gain of 500; the second loses 200
  // just as it does against plain monsters.
  for (auto [code, change] : {std::pair{504700061, 500}, std::pair{504700152, -200}}) {
    SCOPED_TRACE(code);
    Board board(kGoat);
    Card monster = board.Place(me, LOCATION_MZONE, code);
    Card victim = board.Place(opponent, LOCATION_MZONE, {.race = RACE_INSECT}, kDefending);
    // Meanwhile acts after the battle has set off the change and before it is given, so the change
    // lands on a face-down monster.
    board.Attack(monster, victim)
        .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
        .Resolve();
    EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE));
    board.ChangePosition(me, monster, POS_FACEUP_ATTACK).Resolve();
    EXPECT_EQ(monster.GetAttack(), monster.GetBaseAttack() + change);

    // Back in the hand, it is out of the change's reach.
    Board left(kGoat);
    Card returned = left.Place(me, LOCATION_MZONE, code);
    Card other = left.Place(opponent, LOCATION_MZONE, {.race = RACE_INSECT}, kDefending);
    left.Attack(returned, other)
        .Meanwhile([&] { Duel::SendtoHand(returned, REASON_EFFECT); })
        .Resolve();
    EXPECT_FALSE(returned.IsHasEffect(EFFECT_UPDATE_ATTACK));
  }
}

}  // namespace
