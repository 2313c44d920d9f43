#include "board.h"

namespace {

constexpr Passcode kRevenant = 1855886, kBanishedRitual = 2266498, kRecovery = 2287848,
                   kNamedField = 4388680, kRitual = 13386407, kNegator = 13482075,
                   kFeeder = 29348048;

Plain Ritual(int level, Passcode code = 0) {
  return {.code = code,
          .type = TYPE_EFFECT | TYPE_RITUAL,
          .setcodes = {SET_VENDREAD},
          .race = RACE_ZOMBIE,
          .level = level};
}
Plain Vendread(int level, Passcode code = 0) {
  return {.code = code,
          .type = TYPE_EFFECT,
          .setcodes = {SET_VENDREAD},
          .race = RACE_ZOMBIE,
          .level = level};
}
const Plain kZombie = {.type = TYPE_EFFECT, .race = RACE_ZOMBIE, .attack = 1300};

// A Level 8 Ritual Monster takes the face-down Level 4 and a Level 4 of the field; the hand never
// adds to the face-down monster.
TEST(Vendread, TheRitualSpellSummonsAFacedownMaterialFirst) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRitual);
  Card ritual = board.Place(me, LOCATION_HAND, Ritual(8));
  Card material = board.Place(me, LOCATION_DECK, Vendread(4));
  board.Place(me, LOCATION_DECK, kFeeder);
  Card in_hand = board.Place(me, LOCATION_HAND, Vendread(4));
  EXPECT_FALSE(board.CanActivate(spell));
  Card field = board.Place(me, LOCATION_MZONE, {.level = 4});
  board.Activate(spell)
      .Offering({in_hand, material})
      .Choose({material})
      .Choose({material, field})
      .Resolve();
  EXPECT_TRUE(board.WasShown(material, opponent));
  EXPECT_TRUE(ritual.IsLocation(LOCATION_MZONE) && ritual.IsRitualSummoned());
  EXPECT_TRUE(material.IsLocation(LOCATION_GRAVE) && field.IsLocation(LOCATION_GRAVE));
  board.Place(me, LOCATION_HAND, Ritual(4));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kRitual)));
}

// Beside a face-down Level 1, only the field can make up a Level 8: a Graveyard and a Deck full of
// Level 1s never do, and the answer comes at once either way.
TEST(Vendread, TheRitualSpellLooksOnlyToTheFieldBesideAFullGraveyard) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRitual);
  Card ritual = board.Place(me, LOCATION_HAND, Ritual(8));
  board.Fill(me, LOCATION_GRAVE, 13, Vendread(1));
  Group deck = board.Fill(me, LOCATION_DECK, 12, Vendread(1));
  EXPECT_FALSE(board.CanActivate(spell));
  Card field = board.Place(me, LOCATION_MZONE, {.level = 7});
  board.Activate(spell).Choose({deck[0]}).Choose({deck[0], field}).Resolve();
  EXPECT_TRUE(ritual.IsLocation(LOCATION_MZONE) && ritual.IsRitualSummoned());
  EXPECT_TRUE(deck[0].IsLocation(LOCATION_GRAVE) && field.IsLocation(LOCATION_GRAVE));
}

// Banished Vendread cards of different names, as many as there are free zones, their Levels equal
// to the monster's.
// The Ritual Monster may also come from the Graveyard.
TEST(Vendread, TheRitualSpellSummonsARitualMonsterFromTheGraveyard) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRitual);
  Card ritual = board.Place(me, LOCATION_GRAVE, Ritual(4));
  Card material = board.Place(me, LOCATION_DECK, Vendread(4));
  board.Activate(spell).Choose({material}).Resolve();
  EXPECT_TRUE(ritual.IsLocation(LOCATION_MZONE) && ritual.IsRitualSummoned());
}

TEST(Vendread, TheBanishedRitualSummonsItsMaterialsFromBanishment) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kBanishedRitual);
  Card ritual = board.Place(me, LOCATION_HAND, Ritual(6));
  Card a = board.Place(me, LOCATION_REMOVED, Vendread(2, 900500001));
  Card b = board.Place(me, LOCATION_REMOVED, Vendread(4, 900500002));
  board.Place(me, LOCATION_REMOVED, Vendread(4, 900500002));
  board.Place(me, LOCATION_MZONE, Vendread(6));
  board.Activate(spell).Choose({a, b}).Resolve();
  EXPECT_TRUE(ritual.IsLocation(LOCATION_MZONE) && ritual.IsRitualSummoned());
  EXPECT_TRUE(a.IsLocation(LOCATION_GRAVE) && b.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(a.IsReason(REASON_RITUAL));
}

// Thirty-one banished Level 1s make up a Level 6 only with more materials than there are free
// zones, or with names that repeat; the answer comes at once either way, and a Level 5 then
// completes it.
TEST(Vendread, TheBanishedRitualTakesNoMoreThanItsZonesFromAFullBanishment) {
  for (bool named_alike : {false, true}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kBanishedRitual);
    Card ritual = board.Place(me, LOCATION_HAND, Ritual(6));
    Group ones;
    for (int i = 0; i < 31; ++i) {
      Passcode code = named_alike ? 900500010 : 900500010 + i;
      ones.AddCard(board.Place(me, LOCATION_REMOVED, Vendread(1, code)));
    }
    EXPECT_FALSE(board.CanActivate(spell)) << named_alike;
    Card five = board.Place(me, LOCATION_REMOVED, Vendread(5, 900500100));
    board.Activate(spell).Choose({ones[0], five}).Resolve();
    EXPECT_TRUE(ritual.IsLocation(LOCATION_MZONE) && ritual.IsRitualSummoned()) << named_alike;
  }
}

TEST(Vendread, TheBanishedRitualTakesAtMostOneUnderTheSummonLock) {
  Board board;
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  Card spell = board.Place(me, LOCATION_HAND, kBanishedRitual);
  board.Place(me, LOCATION_HAND, Ritual(6));
  board.Place(me, LOCATION_REMOVED, Vendread(2));
  board.Place(me, LOCATION_REMOVED, Vendread(4));
  EXPECT_FALSE(board.CanActivate(spell));
  board.Place(me, LOCATION_REMOVED, Vendread(6));
  EXPECT_TRUE(board.CanActivate(spell));
}

// Both Ritual Spells ask that their player can Tribute: the Deck and banished materials are
// Tributed by them, not by the opponent.
TEST(Vendread, TheRitualSpellsNeedTheirPlayerToBeAbleToTribute) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRitual);
  Card banished = board.Place(me, LOCATION_HAND, kBanishedRitual);
  board.Place(me, LOCATION_HAND, Ritual(4));
  board.Place(me, LOCATION_DECK, Vendread(4));
  board.Place(me, LOCATION_REMOVED, Vendread(4));
  EXPECT_TRUE(board.CanActivate(spell) && board.CanActivate(banished));
  board.Affect(me, EFFECT_CANNOT_RELEASE);
  EXPECT_FALSE(board.CanActivate(spell));
  EXPECT_FALSE(board.CanActivate(banished));
}

TEST(Vendread, TheRecoveryRevivesAndAddsARitualSpell) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRecovery);
  Card discarded = board.Place(me, LOCATION_HAND);
  Card revived = board.Place(me, LOCATION_GRAVE, Vendread(4));
  Card ritual = board.Place(me, LOCATION_GRAVE, kRitual);
  board.Activate(spell, Which::kOnly).Choose({revived}).Choose({ritual}).Resolve();
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(revived.IsPosition(POS_FACEUP_DEFENSE) && revived.IsControler(me));
  EXPECT_TRUE(ritual.IsLocation(LOCATION_HAND));
  Card again = board.Place(me, LOCATION_HAND, kRecovery);
  board.Place(me, LOCATION_HAND);
  board.Place(me, LOCATION_GRAVE, Vendread(4));
  board.Place(me, LOCATION_GRAVE, kRitual);
  EXPECT_FALSE(board.CanActivate(again));

  // It needs a free Monster Zone of the player's own.
  for (bool full : {false, true}) {
    Board zones;
    Card recovery = zones.Place(me, LOCATION_HAND, kRecovery);
    zones.Place(me, LOCATION_HAND);
    zones.Place(me, LOCATION_GRAVE, Vendread(4));
    zones.Place(me, LOCATION_GRAVE, kRitual);
    zones.Fill(full ? me : opponent, LOCATION_MZONE, 5);
    EXPECT_EQ(zones.CanActivate(recovery), !full);
  }
}

TEST(Vendread, TheRecoveryDoesNothingWhenATargetLeft) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRecovery);
  board.Place(me, LOCATION_HAND);
  Card revived = board.Place(me, LOCATION_GRAVE, Vendread(4));
  Card ritual = board.Place(me, LOCATION_GRAVE, kRitual);
  board.Activate(spell)
      .Choose({revived})
      .Choose({ritual})
      .Meanwhile([&] { Duel::Remove(ritual, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_GRAVE));
}

// Five banished Zombies back to the Deck, an Extra Deck one among them, for one draw.
TEST(Vendread, TheRecoveryReturnsFiveZombiesToDraw) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kRecovery);
  Group zombies = board.Fill(me, LOCATION_REMOVED, 4, kZombie);
  Card extra =
      board.Place(me, LOCATION_REMOVED, {.type = TYPE_EFFECT | TYPE_FUSION, .race = RACE_ZOMBIE});
  zombies.AddCard(extra);
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  Card second = board.Place(me, LOCATION_GRAVE, kRecovery);
  board.Fill(me, LOCATION_REMOVED, 5, kZombie);
  board.Activate(spell).Choose(zombies).Resolve();
  EXPECT_TRUE(extra.IsLocation(LOCATION_EXTRA));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(Vendread, TheFeederTributesAZombieForItsAttack) {
  Board board;
  Card feeder = board.Place(me, LOCATION_MZONE, kFeeder);
  Card zombie = board.Place(me, LOCATION_MZONE, kZombie);
  board.Place(me, LOCATION_HAND, kZombie);
  zombie.UpdateAttack(500);
  board.Activate(feeder, 0).Resolve();
  EXPECT_TRUE(zombie.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(feeder.GetAttack(), 4300);
  board.Place(me, LOCATION_MZONE, kZombie);
  EXPECT_FALSE(board.CanActivate(feeder, 0));
  board.EndTurn().Resolve();
  EXPECT_EQ(feeder.GetAttack(), 3000);

  // Turned face-down before it resolves, it gains nothing.
  Board hidden;
  Card turned = hidden.Place(me, LOCATION_MZONE, kFeeder);
  hidden.Place(me, LOCATION_MZONE, kZombie);
  hidden.Activate(turned, 0)
      .Meanwhile([&] { Duel::ChangePosition(turned, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(turned, POS_FACEUP_ATTACK);
  EXPECT_EQ(turned.GetAttack(), 3000);
}

// Beside the named card it returns from the Graveyard, declaring its own summon, and is banished
// when it leaves.
TEST(Vendread, TheFeederReturnsBesideTheNamedCardAndIsBanishedOnLeaving) {
  Board board;
  Card feeder = board.Place(me, LOCATION_GRAVE, kFeeder);
  EXPECT_FALSE(board.CanActivate(feeder));
  board.Place(me, LOCATION_FZONE, kNamedField);
  board.Fill(opponent, LOCATION_MZONE, 5);
  Card second = board.Place(me, LOCATION_GRAVE, kFeeder);
  board.Activate(feeder)
      .Inspect([&] { ExpectDeclared(0, CATEGORY_SPECIAL_SUMMON, feeder, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(feeder.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(second));
  board.Destroy(opponent, feeder).Resolve();
  EXPECT_TRUE(feeder.IsLocation(LOCATION_REMOVED));
}

// It answers an activation that would destroy a card on the field, not one that destroys a card in
// the hand.
TEST(Vendread, TheNegatorNegatesADestructionOnTheField) {
  Board board({.turn_player = opponent});
  Card negator = board.Place(me, LOCATION_MZONE, kNegator);
  board.Place(me, LOCATION_GRAVE, kZombie);
  Card target = board.Place(me, LOCATION_MZONE);
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Anyones(LOCATION_MZONE)));
  board.Activate(trap).Choose({target}).By(me).Respond(negator).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE) && trap.IsReason(REASON_DESTROY));

  Board hand({.turn_player = opponent});
  Card other = hand.Place(me, LOCATION_MZONE, kNegator);
  hand.Place(me, LOCATION_GRAVE, kZombie);
  hand.Place(me, LOCATION_HAND);
  Card discard = hand.PlaceQuick(opponent, TYPE_TRAP, action::DestroyAll(Theirs(LOCATION_HAND)));
  hand.Activate(discard).NeverOffering(other).Resolve();
}

TEST(Vendread, TheNegatorWeakensTheOpponentWhenUsedForARitual) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRitual);
  board.Place(me, LOCATION_HAND, Ritual(12));
  Card material = board.Place(me, LOCATION_GRAVE, Vendread(4));
  Card negator = board.Place(me, LOCATION_MZONE, kNegator);
  Card second = board.Place(me, LOCATION_MZONE, kNegator);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1000, .defense = 1000});
  // Two copies Tributed at once weaken only once: once per turn by name.
  board.Activate(spell).Choose({material}).Choose({material, negator, second}).Resolve();
  EXPECT_TRUE(negator.IsLocation(LOCATION_GRAVE) && second.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(theirs.GetAttack(), 500);
  EXPECT_EQ(theirs.GetDefense(), 500);
}

// Banished as a Ritual's material it weakens too; banished for anything else it does nothing.
TEST(Vendread, TheNegatorWeakensWhenBanishedForARitual) {
  for (Reason reason : {REASON_EFFECT | REASON_RITUAL | REASON_MATERIAL, REASON_EFFECT}) {
    Board board;
    Card negator = board.Place(me, LOCATION_GRAVE, kNegator);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1000, .defense = 1000});
    board.Do(me, [&](const Call&) { Duel::Remove(negator, POS_FACEUP, reason); }).Resolve();
    EXPECT_EQ(theirs.GetAttack(), reason & REASON_RITUAL ? 500 : 1000);
  }
}

TEST(Vendread, TheRevenantSearchesAndReturnsWhenAMonsterIsTributed) {
  Board board;
  Card revenant = board.Place(me, LOCATION_MZONE, kRevenant);
  Card trap = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_VENDREAD}});
  board.Place(me, LOCATION_DECK, Vendread(4));
  board.Destroy(opponent, revenant)
      .By(me)
      .Trigger(revenant)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(trap, opponent));
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_VENDREAD}});
  Card second = board.Place(me, LOCATION_MZONE, kRevenant);
  board.Destroy(opponent, second).NeverOffering(second).Resolve();

  Card zombie = board.Place(me, LOCATION_GRAVE, kZombie);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card after = board.Place(opponent, LOCATION_HAND);
  board.TributeAmidEffect(opponent, theirs, after)
      .By(me)
      .Trigger(revenant)
      .Choose({zombie})
      .Resolve();
  EXPECT_TRUE(zombie.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(revenant.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Vendread(4))));
}

// Banished and sent back to the Graveyard while its summon waits, it is a new card there: it stays,
// and no lock binds its player; the Zombie paid for it stays banished.
TEST(Vendread, TheRevenantBanishedAndReturnedWhileItWaitsStays) {
  Board board;
  Card revenant = board.Place(me, LOCATION_GRAVE, kRevenant);
  Card zombie = board.Place(me, LOCATION_GRAVE, kZombie);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.TributeAmidEffect(opponent, theirs, board.Place(opponent, LOCATION_HAND))
      .By(me)
      .Trigger(revenant)
      .Choose({zombie})
      .Meanwhile([&] {
        Duel::Remove(revenant, POS_FACEUP, REASON_EFFECT);
        Duel::SendtoGrave(revenant, REASON_EFFECT | REASON_RETURN);
      })
      .Resolve();
  EXPECT_TRUE(zombie.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(revenant.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
}

}  // namespace
