#include "board.h"

namespace {

constexpr Passcode kGuard = 259314, kBooster = 2461031, kSpell = 16550875, kSeeker = 21790410,
                   kShell = 21977828, kXyz = 26211048;

const Plain kInzektor = {.setcodes = {SET_INZEKTOR}, .race = RACE_INSECT};

// Each equips an Inzektor monster from the hand or Graveyard to itself, once per turn, and binds it
// there.
TEST(Inzektor, TheEquippersTakeAnInzektorFromTheHandOrGraveyard) {
  for (Passcode equipper : {kSeeker, kBooster}) {
    for (Location from : {LOCATION_HAND, LOCATION_GRAVE}) {
      Board board;
      Card monster = board.Place(me, LOCATION_MZONE, equipper);
      Card piece = board.Place(me, from, kInzektor);
      board.Place(me, from, Plain{.race = RACE_INSECT});
      board.Place(me, from == LOCATION_HAND ? LOCATION_GRAVE : LOCATION_HAND, kInzektor);
      board.Activate(monster).Choose({piece}).Resolve();
      EXPECT_EQ(piece.GetEquipTarget(), monster) << equipper;
      EXPECT_FALSE(piece.CheckEquipTarget(board.Place(me, LOCATION_MZONE, kInzektor)));
      EXPECT_FALSE(board.CanActivate(monster));
    }
  }
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, kSeeker);
  board.Place(me, LOCATION_HAND, Plain{.race = RACE_INSECT});
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL, .setcodes = {SET_INZEKTOR}});
  EXPECT_FALSE(board.CanActivate(monster));
}

// As Equip Cards, the seeker raises its monster's Level by 3 and the booster by 2, with 500 ATK
// and 100 DEF; the booster may go to the Graveyard to raise a Level by 1 or 2, and a card that
// leaves the seeker for the Graveyard, by a cost too, searches any Inzektor card.
TEST(Inzektor, TheBoosterLeavesTheSeekerForALevelAndASearch) {
  Board board;
  Card seeker = board.Place(me, LOCATION_MZONE, kSeeker);
  Card booster = board.Place(me, LOCATION_HAND, kBooster);
  Card found = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_INZEKTOR}});
  board.Place(me, LOCATION_DECK, Plain{});
  board.Activate(seeker).Choose({booster}).Resolve();
  EXPECT_EQ(seeker.GetLevel(), 3 + 2);
  EXPECT_EQ(seeker.GetAttack(), 500 + 500);
  EXPECT_EQ(seeker.GetDefense(), 1600 + 100);
  board.Activate(booster).Choose({seeker}).Option(1).Trigger(seeker).Choose({found}).Resolve();
  EXPECT_TRUE(booster.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(seeker.GetLevel(), 3 + 2);
  EXPECT_EQ(seeker.GetAttack(), 500);
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND) && board.WasShown(found, opponent));

  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(seeker).Choose({booster}).Resolve();
  EXPECT_EQ(seeker.GetLevel(), 3 + 2 + 2);
  // A target turned face-down meanwhile gains nothing.
  Card hidden = board.Place(me, LOCATION_MZONE, kInzektor);
  board.Activate(booster)
      .Choose({hidden})
      .Meanwhile([&] { Duel::ChangePosition(hidden, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(hidden.GetLevel(), 4);
}

// Equipped from the hand it makes the original DEF 2600; sent from the Spell & Trap Zone it
// revives an Inzektor monster, itself included, unless it went because its monster did.
TEST(Inzektor, TheShellEquipsFromTheHandAndRevivesOnLeaving) {
  Board board;
  Card shell = board.Place(me, LOCATION_HAND, kShell);
  Card bearer = board.Place(me, LOCATION_MZONE, kInzektor);
  board.Place(me, LOCATION_MZONE, Plain{.race = RACE_INSECT});
  board.Activate(shell).Choose({bearer}).Resolve();
  EXPECT_EQ(shell.GetEquipTarget(), bearer);
  EXPECT_TRUE(shell.IsControler(me));
  EXPECT_EQ(bearer.GetDefense(), 2600);
  // Sent by a link that others follow in the chain, it is still answered.
  Card quick = board.PlaceQuick(opponent, TYPE_TRAP, {.operation = [shell](const Call&) {
                                  Duel::Destroy(shell, REASON_EFFECT);
                                }});
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 100, REASON_EFFECT); })
      .Respond(quick)
      .By(me)
      .Trigger(shell)
      .Choose({shell})
      .Resolve();
  EXPECT_TRUE(shell.IsLocation(LOCATION_MZONE));

  Board lost;
  shell = lost.Place(me, LOCATION_HAND, kShell);
  bearer = lost.Place(me, LOCATION_MZONE, kInzektor);
  lost.Activate(shell).Resolve();
  lost.Destroy(opponent, bearer).NeverOffering(shell).Resolve();
  EXPECT_TRUE(shell.IsLocation(LOCATION_GRAVE));
}

// Its equip fails when its monster turned face-down, and it then goes from the hand to the
// Graveyard; when the card itself left the hand, it equips nothing from where it went.
TEST(Inzektor, TheShellWhoseEquipFailsGoesFromTheHandToTheGraveyard) {
  Board board;
  Card shell = board.Place(me, LOCATION_HAND, kShell);
  Card bearer = board.Place(me, LOCATION_MZONE, kInzektor);
  board.Activate(shell)
      .Meanwhile([&] { Duel::ChangePosition(bearer, POS_FACEDOWN_DEFENSE); })
      .NeverOffering(shell)
      .Resolve();
  EXPECT_TRUE(shell.IsLocation(LOCATION_GRAVE));

  Board full;
  shell = full.Place(me, LOCATION_HAND, kShell);
  full.Place(me, LOCATION_MZONE, kInzektor);
  full.Fill(me, LOCATION_SZONE, 4, Plain{.type = TYPE_SPELL | TYPE_CONTINUOUS});
  full.Activate(shell)
      .Meanwhile(
          [&] { full.Place(me, LOCATION_SZONE, Plain{.type = TYPE_SPELL | TYPE_CONTINUOUS}); })
      .Resolve();
  EXPECT_TRUE(shell.IsLocation(LOCATION_GRAVE));
  // With its player's zones full, another is not even offered.
  EXPECT_FALSE(full.CanActivate(full.Place(me, LOCATION_HAND, kShell)));

  Board moved;
  shell = moved.Place(me, LOCATION_HAND, kShell);
  moved.Place(me, LOCATION_MZONE, kInzektor);
  moved.Activate(shell).Meanwhile([&] { Duel::SendtoGrave(shell, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(shell.IsLocation(LOCATION_GRAVE));
}

// Its revival is once per turn for the name.
TEST(Inzektor, TheShellRevivesOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kShell),
       second = board.Place(me, LOCATION_HAND, kShell);
  Card bearer = board.Place(me, LOCATION_MZONE, kInzektor);
  Card other = board.Place(me, LOCATION_MZONE, kInzektor);
  board.Activate(first).Choose({bearer}).Resolve();
  board.Activate(second).Choose({other}).Resolve();
  board.Destroy(opponent, first).By(me).Trigger(first).Choose({first}).Resolve();
  board.Destroy(opponent, second).NeverOffering(second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
}

// It gives 1000 DEF and shields its monster from the opponent's effects only.
TEST(Inzektor, TheGuardShieldsFromTheOpponentsEffects) {
  Board board;
  Card guard = board.Place(me, LOCATION_SZONE, kGuard);
  Card bearer = board.Place(me, LOCATION_MZONE, kInzektor);
  board.Place(me, LOCATION_MZONE, Plain{.race = RACE_INSECT});
  board.Activate(guard).Choose({bearer}).Resolve();
  EXPECT_EQ(bearer.GetDefense(), 2000);
  EXPECT_EQ(bearer.GetAttack(), 1000);
  board.Destroy(opponent, bearer).Resolve();
  EXPECT_TRUE(bearer.IsLocation(LOCATION_MZONE));
  board.Destroy(me, bearer).Resolve();
  EXPECT_TRUE(bearer.IsLocation(LOCATION_GRAVE));
}

TEST(Inzektor, TheGuardCanBeActivatedInTheDamageStep) {
  Board board;
  Card guard = board.Place(me, LOCATION_SZONE, kGuard);
  Card bearer = board.Place(me, LOCATION_MZONE, kInzektor, {.position = POS_FACEUP_DEFENSE});
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 1500});
  board.EndTurn().Resolve();
  board.Attack(theirs, bearer)
      .By(me)
      .RespondWhen([] { return Duel::IsDamageStep(); }, guard)
      .Resolve();
  EXPECT_EQ(guard.GetEquipTarget(), bearer);
  EXPECT_TRUE(bearer.IsLocation(LOCATION_MZONE));
}

// From the field or the Graveyard, the opponent's monster becomes its equip, for half its printed
// ATK and DEF, rounded up, and none where that is "?".
TEST(Inzektor, TheXyzEquipsTheOpponentsMonster) {
  for (Location from : {LOCATION_MZONE, LOCATION_GRAVE}) {
    Board board;
    Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
    board.Attach(xyz, kInzektor);
    board.Attach(xyz, kInzektor);
    Card theirs = board.Place(opponent, from, Plain{.attack = 1001, .defense = -1});
    board.Place(opponent, LOCATION_MZONE, Plain{});
    board.Place(me, LOCATION_GRAVE, Plain{});
    board.Activate(xyz)
        .ChooseAny()
        .Choose({theirs})
        .Inspect([&] {
          if (from == LOCATION_GRAVE) {
            ExpectDeclared(1, CATEGORY_LEAVE_GRAVE, theirs, PLAYER_0);
          } else {
            ExpectUndeclared(1, CATEGORY_LEAVE_GRAVE);
          }
        })
        .Resolve();
    EXPECT_EQ(theirs.GetEquipTarget(), xyz);
    EXPECT_TRUE(theirs.IsControler(me));
    EXPECT_EQ(xyz.GetAttack(), 2500 + 501);
    EXPECT_EQ(xyz.GetDefense(), 1300);
    EXPECT_FALSE(board.CanActivate(xyz));
  }
  // Its own Spell & Trap Zones full, it cannot equip.
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  board.Attach(xyz, kInzektor);
  board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Fill(me, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
             {.position = POS_FACEUP});
  EXPECT_FALSE(board.CanActivate(xyz));
}

TEST(Inzektor, TheXyzLeavesATargetThatMoved) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  board.Attach(xyz, kInzektor);
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Activate(xyz).Meanwhile([&] { Duel::SendtoHand(theirs, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND));
  EXPECT_EQ(xyz.GetEquipCount(), 0);
}

TEST(Inzektor, TheXyzMonstersTakeTwoInsectsOfLevelFive) {
  for (auto [material, summoned] : {std::pair(Plain{.race = RACE_INSECT, .level = 5}, true),
                                    {Plain{.race = RACE_BEAST, .level = 5}, false},
                                    {Plain{.race = RACE_INSECT, .level = 4}, false}}) {
    Board board;
    Card xyz = board.Place(me, LOCATION_EXTRA, kXyz);
    board.Fill(me, LOCATION_MZONE, 2, material);
    EXPECT_EQ(board.CanSpecialSummon(xyz), summoned);
  }
}

// Only an Inzektor monster, of either player, can take it; sent from the field face-up it must
// return an Inzektor monster from the Graveyard to the hand.
TEST(Inzektor, TheSpellEquipsAnInzektorAndRecoversOneOnLeaving) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kInzektor);
  board.Place(me, LOCATION_MZONE, Plain{.race = RACE_INSECT});
  Card back = board.Place(me, LOCATION_GRAVE, kInzektor);
  board.Place(me, LOCATION_GRAVE, Plain{.race = RACE_INSECT});
  board.Activate(spell).Resolve();
  EXPECT_EQ(spell.GetEquipTarget(), theirs);
  EXPECT_EQ(theirs.GetAttack(), 1800);
  EXPECT_EQ(theirs.GetDefense(), 1800);
  board.Destroy(opponent, spell).Forced(spell).Resolve();
  EXPECT_TRUE(back.IsLocation(LOCATION_HAND) && board.WasShown(back, opponent));

  Card set = board.Place(me, LOCATION_SZONE, kSpell);
  Card again = board.Place(me, LOCATION_GRAVE, kInzektor);
  Card held = board.Place(me, LOCATION_HAND, kSpell);
  board.Destroy(opponent, Group({set, held})).Resolve();
  EXPECT_TRUE(again.IsLocation(LOCATION_GRAVE));
}

// Its recovery is forced, but its probe asks for an Inzektor monster in the Graveyard: without one
// it does not start.
TEST(Inzektor, TheSpellsRecoveryDoesNotStartWithoutAMonsterToReturn) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  board.Place(me, LOCATION_MZONE, kInzektor);
  board.Place(me, LOCATION_GRAVE, Plain{.race = RACE_INSECT});
  board.Activate(spell).Resolve();
  board.Destroy(opponent, spell).NeverOffering(spell).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
}

// What the equippers take from the hand or Graveyard is chosen at resolution and declared for no
// player: here the cards are the opponent's.
TEST(Inzektor, TheEquippersDeclareTheirEquipForNoPlayer) {
  for (Passcode equipper : {kSeeker, kBooster}) {
    SCOPED_TRACE(equipper);
    Board board({.turn_player = opponent});
    Card monster = board.Place(opponent, LOCATION_MZONE, equipper);
    Card piece = board.Place(opponent, LOCATION_HAND, kInzektor);
    board.Activate(monster)
        .Inspect([] {
          ExpectDeclaredFrom(1, CATEGORY_EQUIP, 1, PLAYER_0, LOCATION_GRAVE | LOCATION_HAND);
        })
        .Choose({piece})
        .Resolve();
  }
}

// The seeker's search when a card equipped to it goes to the Graveyard declares 1 card from the
// Deck, for no player.
TEST(Inzektor, TheSeekersSearchIsDeclared) {
  Board board;
  Card seeker = board.Place(me, LOCATION_MZONE, kSeeker);
  Card booster = board.Place(me, LOCATION_HAND, kBooster);
  Card found = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_INZEKTOR}});
  board.Activate(seeker).Choose({booster}).Resolve();
  board.Activate(booster)
      .Choose({seeker})
      .Option(1)
      .Trigger(seeker)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
}

}  // namespace
