# The sources of assembly/, listed by folder; the library, the sanitizer build
# and the fuzz build all compile exactly these. AceFile.h, the one public
# header, sits at the top of assembly/; each folder below holds the sources of
# one role and the internal headers they share.

set(ORBISK_ASSEMBLY_SOURCES
  # the model itself: its copy semantics and the keeper of the per-read arrays
  ${PROJECT_SOURCE_DIR}/assembly/model/CopySemantics.cpp
  ${PROJECT_SOURCE_DIR}/assembly/model/ReadArrays.cpp
  # reading ACE and quality files
  ${PROJECT_SOURCE_DIR}/assembly/reading/AceAndQualityReader.cpp
  ${PROJECT_SOURCE_DIR}/assembly/reading/AceFileOpening.cpp
  ${PROJECT_SOURCE_DIR}/assembly/reading/AssemblyFileSearch.cpp
  ${PROJECT_SOURCE_DIR}/assembly/reading/ConsensusParsers.cpp
  ${PROJECT_SOURCE_DIR}/assembly/reading/ContigChain.cpp
  ${PROJECT_SOURCE_DIR}/assembly/reading/InputChecks.cpp
  ${PROJECT_SOURCE_DIR}/assembly/reading/PlacementParsers.cpp
  ${PROJECT_SOURCE_DIR}/assembly/reading/QualityFileReader.cpp
  ${PROJECT_SOURCE_DIR}/assembly/reading/ReadSectionParser.cpp
  ${PROJECT_SOURCE_DIR}/assembly/reading/RecordKeyFinders.cpp
  ${PROJECT_SOURCE_DIR}/assembly/reading/StreamingReader.cpp
  ${PROJECT_SOURCE_DIR}/assembly/reading/TemplateRecording.cpp
  ${PROJECT_SOURCE_DIR}/assembly/reading/WholeFileReader.cpp
  # read qualities, the read-name index and trims
  ${PROJECT_SOURCE_DIR}/assembly/qualities/QualityRecordCache.cpp
  ${PROJECT_SOURCE_DIR}/assembly/qualities/ReadIndex.cpp
  ${PROJECT_SOURCE_DIR}/assembly/qualities/ReadQualities.cpp
  ${PROJECT_SOURCE_DIR}/assembly/qualities/Trims.cpp
  # per-column arrays, read queries, templates and assembly statistics
  ${PROJECT_SOURCE_DIR}/assembly/analysis/AlignedCharacters.cpp
  ${PROJECT_SOURCE_DIR}/assembly/analysis/AssemblyStatistics.cpp
  ${PROJECT_SOURCE_DIR}/assembly/analysis/QualityDiscrepancies.cpp
  ${PROJECT_SOURCE_DIR}/assembly/analysis/ReadCoverage.cpp
  ${PROJECT_SOURCE_DIR}/assembly/analysis/ReadMatching.cpp
  ${PROJECT_SOURCE_DIR}/assembly/analysis/TemplateCoverage.cpp
  ${PROJECT_SOURCE_DIR}/assembly/analysis/TemplateMates.cpp
  ${PROJECT_SOURCE_DIR}/assembly/analysis/TemplateRecords.cpp
  ${PROJECT_SOURCE_DIR}/assembly/analysis/TrimmedConsensus.cpp
  ${PROJECT_SOURCE_DIR}/assembly/analysis/WGSBACCoverage.cpp
  ${PROJECT_SOURCE_DIR}/assembly/analysis/WindowQueries.cpp
  # consensus calling and base segments
  ${PROJECT_SOURCE_DIR}/assembly/consensus/ColumnVote.cpp
  ${PROJECT_SOURCE_DIR}/assembly/consensus/ConsensusBound.cpp
  ${PROJECT_SOURCE_DIR}/assembly/consensus/ConsensusRecompute.cpp
  ${PROJECT_SOURCE_DIR}/assembly/consensus/SyntheticBaseSegments.cpp
  # editing reads and contigs
  ${PROJECT_SOURCE_DIR}/assembly/editing/AlignStartShift.cpp
  ${PROJECT_SOURCE_DIR}/assembly/editing/ChangePoints.cpp
  ${PROJECT_SOURCE_DIR}/assembly/editing/ConsensusCopy.cpp
  ${PROJECT_SOURCE_DIR}/assembly/editing/ContigCopying.cpp
  ${PROJECT_SOURCE_DIR}/assembly/editing/ContigMerging.cpp
  ${PROJECT_SOURCE_DIR}/assembly/editing/ContigPrefixing.cpp
  ${PROJECT_SOURCE_DIR}/assembly/editing/ContigRemoval.cpp
  ${PROJECT_SOURCE_DIR}/assembly/editing/ContigSplitting.cpp
  ${PROJECT_SOURCE_DIR}/assembly/editing/DebugCopy.cpp
  ${PROJECT_SOURCE_DIR}/assembly/editing/MultiSplit.cpp
  ${PROJECT_SOURCE_DIR}/assembly/editing/NamedReads.cpp
  ${PROJECT_SOURCE_DIR}/assembly/editing/PadTailTrim.cpp
  ${PROJECT_SOURCE_DIR}/assembly/editing/ReadAppending.cpp
  ${PROJECT_SOURCE_DIR}/assembly/editing/ReadCopying.cpp
  ${PROJECT_SOURCE_DIR}/assembly/editing/ReadMoving.cpp
  ${PROJECT_SOURCE_DIR}/assembly/editing/ReadRemoval.cpp
  ${PROJECT_SOURCE_DIR}/assembly/editing/ReadSets.cpp
  ${PROJECT_SOURCE_DIR}/assembly/editing/ReverseComplement.cpp
  ${PROJECT_SOURCE_DIR}/assembly/editing/SharedTemplates.cpp
  ${PROJECT_SOURCE_DIR}/assembly/editing/SplitPointAdjustment.cpp
  ${PROJECT_SOURCE_DIR}/assembly/editing/TailRemoval.cpp
  # the ACE writer and printouts
  ${PROJECT_SOURCE_DIR}/assembly/output/AceContigWriter.cpp
  ${PROJECT_SOURCE_DIR}/assembly/output/AlignmentPrintout.cpp
  ${PROJECT_SOURCE_DIR}/assembly/output/BACTrimmedFasta.cpp
  ${PROJECT_SOURCE_DIR}/assembly/output/ReadBackCheck.cpp
  ${PROJECT_SOURCE_DIR}/assembly/output/TemplatePrintout.cpp
)

# The public header, which cmake --install installs.
set(ORBISK_ASSEMBLY_PUBLIC_HEADERS ${PROJECT_SOURCE_DIR}/assembly/AceFile.h)

# The folders of internal headers: private to the library, shared with the
# white-box tests, fuzzers and benches.
set(ORBISK_ASSEMBLY_INTERNAL_DIRS
  ${PROJECT_SOURCE_DIR}/assembly/model
  ${PROJECT_SOURCE_DIR}/assembly/reading
  ${PROJECT_SOURCE_DIR}/assembly/qualities
  ${PROJECT_SOURCE_DIR}/assembly/analysis
  ${PROJECT_SOURCE_DIR}/assembly/consensus
  ${PROJECT_SOURCE_DIR}/assembly/editing
  ${PROJECT_SOURCE_DIR}/assembly/output
)
