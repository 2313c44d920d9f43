/*
 * Checks how monsters behave when they are used as material: tributes, Synchro, Xyz and Link
 * materials, Ritual tributes and Fusion substitutes. A test sets up a Board, places the cards
 * under test by passcode beside plain monsters given only the traits that matter, and scripts a
 * summon as a chain of calls that ends in Resolve. The expectations then read locations, ATK,
 * types and effects from the cards themselves. Where a test loops over cases it usually builds a
 * new Board per pass, so that once-per-turn limits and moved cards do not carry over. Where one
 * Board serves several summons, their order is part of the test.
 */
#include "board.h"

namespace {

// The level passed here is the total that the chosen materials' Levels must reach, so callers pick
// it to fit the cards they place.
Card SynchroMonster(Board& board, int level, Race race = RACE_WARRIOR) {
  Plain plain = {.type = TYPE_SYNCHRO | TYPE_EFFECT, .race = race, .level = level};
  Card c = board.Place(me, LOCATION_EXTRA, plain);
  Synchro::AddProcedure(c);
  return c;
}

Card XyzMonster(Board& board, int level) {
  Card c = board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .level = level});
  Xyz::AddProcedure(c, {.level = level, .count = 2});
  return c;
}

// With min and max both 1, the card under test is the whole material and a caller's Choose names
// it alone.
Card LinkMonster(Board& board) {
  Card c = board.Place(me, LOCATION_EXTRA,
                       {.type = TYPE_LINK, .level = 1, .markers = LINK_MARKER_BOTTOM});
  Link::AddProcedure(c, {.min = 1, .max = 1});
  return c;
}

TEST(MaterialRules, ADoubleTributeServesOnlyItsKindOfMonster) {
  struct Case {
    Passcode code;
    Plain served;
  };
  // Two cases are told apart by attribute and one by race. The refusal checked in the loop relies
  // on a default Plain having none of these three traits.
  const Case cases[] = {{15090429, {.attribute = ATTRIBUTE_WIND, .level = 7}},
                        {17444133, {.attribute = ATTRIBUTE_LIGHT, .level = 7}},
                        {23087070, {.race = RACE_PLANT, .level = 7}}};
  for (const auto& [code, served] : cases) {
    SCOPED_TRACE(code);
    Board board;
    Card tribute = board.Place(me, LOCATION_MZONE, code);
    // A Level 7 monster needs two tributes and only one monster is on the field, so the summon is
    // possible only if that monster counts as two. For a monster of no special kind it does not.
    EXPECT_FALSE(board.CanSummon(board.Place(me, LOCATION_HAND, {.level = 7})));
    board.Summon(board.Place(me, LOCATION_HAND, served)).Choose(tribute).Resolve();
    EXPECT_TRUE(tribute.IsLocation(LOCATION_GRAVE));
  }
}

TEST(MaterialRules, SomeCannotBeTributedAtAll) {
  for (Passcode code : {20560620, 2992467}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, code);
    // Level 5 needs a single tribute and this monster is the only candidate, so the refusal can be
    // put down to it.
    EXPECT_FALSE(board.CanSummon(board.Place(me, LOCATION_HAND, {.level = 5}))) << code;
    EXPECT_FALSE(monster.IsReleasable(me)) << code;
    // A copy in the hand can still be released, so the ban holds on the field and not for the card
    // everywhere.
    EXPECT_TRUE(board.Place(me, LOCATION_HAND, code).IsReleasable(me)) << code;
  }
}

TEST(MaterialRules, ATributeForAFaceUpFiendBringsACopyWithoutAChoice) {
  struct Case {
    Race race;
    bool set;
    int monsters;
  };
  // The count includes the monster just summoned: 2 means that a copy came along, 1 that none did.
  // The Set Fiend and the Summoned Beast each break one half of the condition.
  for (auto [race, set, monsters] :
       {Case{RACE_FIEND, false, 2}, {RACE_FIEND, true, 1}, {RACE_BEAST, false, 1}}) {
    Board board;
    Card tribute = board.Place(me, LOCATION_MZONE, 15653824);
    board.Place(me, LOCATION_DECK, 15653824);
    // With two copies in the Deck, a count of 2 also shows that just one is brought, and the
    // script names no choice between them.
    board.Place(me, LOCATION_DECK, 15653824);
    Card other = board.Place(me, LOCATION_DECK);
    Card monster = board.Place(me, LOCATION_HAND, {.race = race, .level = 5});
    (set ? board.Set(monster) : board.Summon(monster)).Choose(tribute).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), monsters);
    EXPECT_TRUE(other.IsLocation(LOCATION_DECK));
  }
}

TEST(MaterialRules, TheFiendTributeDeclaresASummonFromItsPlayersDeck) {
  // The opponent is the turn player here, so a declaration with a fixed player instead of the
  // card's controller would be caught.
  Board board({.turn_player = opponent});
  Card tribute = board.Place(opponent, LOCATION_MZONE, 15653824);
  board.Place(opponent, LOCATION_DECK, 15653824);
  board.Summon(board.Place(opponent, LOCATION_HAND, {.race = RACE_FIEND, .level = 5}))
      .Choose(tribute)
      .Inspect([] {
        std::optional<OperationInfo> declared = Duel::GetOperationInfo(1, CATEGORY_SPECIAL_SUMMON);
        // ASSERT leaves the lambda when nothing was declared, before the optional is dereferenced
        // below.
        ASSERT_TRUE(declared);
        EXPECT_EQ(declared->count, 1);
        EXPECT_EQ(declared->player, opponent);
        EXPECT_EQ(declared->places(), LOCATION_DECK);
      })
      .Resolve();
}

TEST(MaterialRules, SynchroMaterialsActOnlyFromTheGraveyard) {
  for (bool banished : {false, true}) {
    Board board;
    Card weakener = board.Place(me, LOCATION_MZONE, 11287364);
    Card piercer = board.Place(me, LOCATION_MZONE, 17841097);
    Group others = board.Fill(me, LOCATION_MZONE, 2);
    Card victim = board.Place(opponent, LOCATION_MZONE);
    // A face-down monster stands beside the face-up victim, yet the script makes no choice between
    // the two.
    board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
    // The redirect banishes both materials instead of letting them reach the Graveyard, while the
    // summons themselves stay the same.
    if (banished) {
      for (Card c : {weakener, piercer})
        board.Affect(c, EFFECT_TO_GRAVE_REDIRECT, LOCATION_REMOVED);
    }
    Card first = SynchroMonster(board, 7), second = SynchroMonster(board, 7);
    board.SpecialSummon(first).Choose({weakener, others[0]}).Resolve();
    board.SpecialSummon(second).Choose({piercer, others[1]}).Resolve();
    // The weakening takes 500 from the default 1000 ATK, and nothing when its card was banished.
    EXPECT_EQ(victim.GetAttack(), banished ? 1000 : 500);
    // The first Synchro was made without the piercer, so it must not gain piercing in either pass.
    EXPECT_FALSE(first.IsHasEffect(EFFECT_PIERCE));
    EXPECT_EQ(static_cast<bool>(second.IsHasEffect(EFFECT_PIERCE)), !banished);
  }
}

// The opponent controls no monster here, yet the effect must still form chain link 1 with the
// tuner as its handler.
TEST(MaterialRules, TheWeakeningStartsAChainEvenWithoutATarget) {
  Board board;
  Card tuner = board.Place(me, LOCATION_MZONE, 11287364);
  Card other = board.Place(me, LOCATION_MZONE);
  board.SpecialSummon(SynchroMonster(board, 7))
      .Choose({tuner, other})
      .Inspect([&] { EXPECT_EQ(Duel::GetChainInfo(1).triggering_effect.GetHandler(), tuner); })
      .Resolve();
}

TEST(MaterialRules, TheWeakeningSparesATargetTurnedFaceDown) {
  Board board;
  Card tuner = board.Place(me, LOCATION_MZONE, 11287364);
  Card other = board.Place(me, LOCATION_MZONE);
  Card victim = board.Place(opponent, LOCATION_MZONE);
  board.SpecialSummon(SynchroMonster(board, 7))
      .Choose({tuner, other})
      .Meanwhile([&] { Duel::ChangePosition(victim, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // The victim is turned face-up again before its ATK is read. A weakening that had applied would
  // have left 500.
  board.ChangePosition(opponent, victim, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(victim.GetAttack(), 1000);
}

TEST(MaterialRules, ASpellcasterSynchroStacksASpell) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, 25531465);
  Card second = board.Place(me, LOCATION_MZONE, 25531465);
  Group others = board.Fill(me, LOCATION_MZONE, 2);
  Card spell = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP});
  board.Fill(me, LOCATION_DECK, 5);
  // The default race is Warrior, so this first copy must not be offered its effect at all.
  board.SpecialSummon(SynchroMonster(board, 7))
      .Choose({first, others[0]})
      .NeverOffering(first)
      .Resolve();
  // The refusal comes before the accepted use, so the test also shows that declining one copy
  // leaves another usable in the same turn.
  Card declined = board.Place(me, LOCATION_MZONE, 25531465);
  board.SpecialSummon(SynchroMonster(board, 7, RACE_SPELLCASTER))
      .Choose({declined, board.Place(me, LOCATION_MZONE)})
      .Decline(declined)
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  board.SpecialSummon(SynchroMonster(board, 7, RACE_SPELLCASTER))
      .Choose({second, others[1]})
      .Trigger(second)
      .Offering({spell})
      .Resolve();
  // Five cards already fill the Deck, so the spell must have gone on top of them and not merely
  // into the Deck.
  EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), spell);
}

TEST(MaterialRules, TheHandSynchroTakesOneHandMonsterAndRestrainsTheResult) {
  Board board;
  Card tuner = board.Place(me, LOCATION_MZONE, 16825874);
  board.Place(me, LOCATION_MZONE, {.level = 1});
  Card guest = board.Place(me, LOCATION_HAND, {.level = 2});
  board.Place(me, LOCATION_HAND, {.level = 3});
  // The tuner counts as 3, since it makes 5 with the Level 2 guest. Level 4 would be 3+1 with no
  // hand monster, 7 would be 3+1+3 with a field monster added, and 8 would be 3+2+3 with two from
  // the hand; all are refused.
  for (int level : {4, 7, 8})
    EXPECT_FALSE(board.CanSpecialSummon(SynchroMonster(board, level))) << level;

  Card synchro = SynchroMonster(board, 5);
  // The Synchro gets an effect of its own, so that the failed CanActivate below comes from the
  // restraint and not from having nothing to activate.
  Ignition(synchro, LOCATION_MZONE).Does(action::Recover(100)).Register();
  board.SpecialSummon(synchro).Choose({tuner, guest}).Resolve();
  EXPECT_EQ(synchro.IsHasEffect(EFFECT_LEAVE_FIELD_REDIRECT).GetDescription(),
            aux::SystemString(3300));
  EXPECT_EQ(synchro.IsHasEffect(EFFECT_CANNOT_TRIGGER).GetDescription(), aux::SystemString(3302));
  EXPECT_TRUE(synchro.IsDisabled());
  EXPECT_FALSE(board.CanActivate(synchro));
  board.Destroy(opponent, synchro).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_REMOVED));
}

TEST(MaterialRules, TheXyzMaterialHasTwoLevelsAndGrantsADraw) {
  // The partner and the Xyz Monster share one level per pass, so the material has to count as
  // Level 4 in one and Level 5 in the other.
  for (int level : {4, 5}) {
    Board board;
    Card material = board.Place(me, LOCATION_MZONE, 24610207);
    Card other = board.Place(me, LOCATION_MZONE, {.level = level});
    Card xyz = XyzMonster(board, level);
    board.SpecialSummon(xyz).Choose({material, other}).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
    // The monster was placed as a plain TYPE_XYZ, so the effect type can only have been granted by
    // the material.
    EXPECT_TRUE(xyz.IsType(TYPE_EFFECT));
    board.Destroy(opponent, xyz).Resolve();
    // Brought back by an effect, it used no materials: the hand stays at 1 and the granted type is
    // gone.
    board.SummonByEffect(xyz).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
    EXPECT_FALSE(xyz.IsType(TYPE_EFFECT));
  }
}

TEST(MaterialRules, TheLinkMaterialChangesSidesTwiceATurnAndRevealsTheHand) {
  Board board;
  Card mine = board.Place(me, LOCATION_HAND), theirs = board.Place(opponent, LOCATION_HAND);
  board.Affect(opponent, EFFECT_CANNOT_SPECIAL_SUMMON);  // the summon is its owner's
  for (int use = 1; use <= 3; ++use) {
    // A new copy is used in every pass, so the limit of two is shared by copies: the third use
    // leaves its card where it is.
    Card material = board.Place(me, LOCATION_MZONE, 2992467);
    EXPECT_FALSE(material.IsCanBeFusionMaterial() || material.IsCanBeSynchroMaterial() ||
                 material.IsCanBeXyzMaterial());
    EXPECT_FALSE(mine.IsPublic());
    Card link = LinkMonster(board);
    board.SpecialSummon(link).Choose(material).Resolve();
    EXPECT_EQ(material.IsControler(opponent) && material.IsPosition(POS_FACEUP_DEFENSE), use <= 2);
    EXPECT_TRUE(theirs.IsPublic());
    board.Destroy(opponent, link).Resolve();
  }
}

TEST(MaterialRules, TheLinkMaterialDeclaresItsSummonForItsPlayer) {
  Board board({.turn_player = opponent});
  Card material = board.Place(opponent, LOCATION_MZONE, 2992467);
  // Built by hand because LinkMonster places its card for the other player.
  Card link = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_LINK, .level = 1});
  Link::AddProcedure(link, {.min = 1, .max = 1});
  board.SpecialSummon(link)
      .Choose(material)
      .Forced(material)
      .Inspect(
          [] { EXPECT_EQ(Duel::GetOperationInfo(1, CATEGORY_SPECIAL_SUMMON)->player, opponent); })
      .Resolve();
  EXPECT_TRUE(material.IsControler(me));
}

TEST(MaterialRules, TheLinkMaterialThatLeftTheGraveyardStaysWhereItWent) {
  Board board;
  Card material = board.Place(me, LOCATION_MZONE, 2992467);
  // The material is banished after its effect is activated but before it resolves, so the effect
  // must not fetch it from there.
  board.SpecialSummon(LinkMonster(board))
      .Choose(material)
      .Meanwhile([&] { Duel::Remove(material, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(material.IsLocation(LOCATION_REMOVED));
}

TEST(MaterialRules, OneExtraDeckCardATurnServesARitualSummon) {
  Board board;
  board.Place(me, LOCATION_MZONE, 20560620);
  Group extra = board.Fill(me, LOCATION_EXTRA, 3, {.type = TYPE_FUSION});
  Card ritual = board.Place(me, LOCATION_HAND, {.type = TYPE_RITUAL, .level = 8});
  Group spells = board.Fill(me, LOCATION_HAND, 2, {.type = TYPE_SPELL | TYPE_RITUAL});
  for (Card spell : spells) Ritual::AddProcEqual(spell);
  // Three Extra Deck cards are at hand, but only one may serve, and that does not reach Level 8.
  // The spell becomes usable once a hand monster supplies the rest.
  EXPECT_FALSE(board.CanActivate(spells[0]));

  Card tribute = board.Place(me, LOCATION_HAND);
  board.Activate(spells[0]).Choose({tribute, extra[0]}).Resolve();
  EXPECT_TRUE(ritual.IsRitualSummoned());
  EXPECT_TRUE(extra[0].IsLocation(LOCATION_GRAVE));

  // The second Ritual Monster gives the other spell something to summon, so the refusal comes from
  // the turn's use being spent.
  board.Place(me, LOCATION_HAND, {.type = TYPE_RITUAL});
  EXPECT_FALSE(board.CanActivate(spells[1]));
  // Two turn ends bring play back to the same player, on whose turn the spell can be activated
  // again.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(spells[1]));
}

TEST(MaterialRules, TheFusionSubstituteWorksInHandFieldAndGraveyard) {
  for (Location place :
       {LOCATION_HAND, LOCATION_MZONE, LOCATION_GRAVE, LOCATION_DECK, LOCATION_REMOVED}) {
    Board board;
    Card substitute = board.Place(me, place, 30451366);
    // This card fills one of the two names itself, so the substitute has to stand for 17444133.
    Card named = board.Place(me, LOCATION_HAND, 15090429);
    Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
    Fusion::AddProcMix(fusion, {15090429, 17444133});
    EXPECT_EQ(fusion.CheckFusionMaterial(substitute + named, {}),
              place != LOCATION_DECK && place != LOCATION_REMOVED);
  }
}

}  // namespace
